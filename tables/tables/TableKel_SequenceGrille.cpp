#include "tables/tables/TableKel_SequenceGrille.h"
