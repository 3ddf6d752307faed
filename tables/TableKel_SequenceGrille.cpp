#include "tables/TableKel_SequenceGrille.h"
