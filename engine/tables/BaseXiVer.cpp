#include "engine/tables/BaseXiVer.h"
