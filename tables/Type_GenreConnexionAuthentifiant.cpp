#include "tables/Type_GenreConnexionAuthentifiant.h"
