#include "tables/tables/TableKel_ModaliteGEP.h"
