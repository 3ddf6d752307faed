#include "tables/TableKel_TravailAFaire.h"
