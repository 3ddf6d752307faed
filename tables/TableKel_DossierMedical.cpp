#include "tables/TableKel_DossierMedical.h"
