#include "tables/Type_Arrondi.h"
