#include "tables/TableKel_ModaliteGEP.h"
