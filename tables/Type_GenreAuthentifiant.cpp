#include "tables/Type_GenreAuthentifiant.h"
