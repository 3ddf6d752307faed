#include "tables/types/Type_GenreConnexionAuthentifiant.h"
