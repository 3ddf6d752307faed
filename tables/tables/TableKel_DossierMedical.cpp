#include "tables/tables/TableKel_DossierMedical.h"
