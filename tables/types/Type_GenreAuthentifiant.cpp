#include "tables/types/Type_GenreAuthentifiant.h"
