#include "tables/types/Type_Arrondi.h"
