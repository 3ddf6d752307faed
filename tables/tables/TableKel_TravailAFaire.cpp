#include "tables/tables/TableKel_TravailAFaire.h"
