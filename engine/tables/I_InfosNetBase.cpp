#include "engine/tables/I_InfosNetBase.h"
