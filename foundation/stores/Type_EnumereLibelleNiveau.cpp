#include "foundation/stores/Type_EnumereLibelleNiveau.h"
