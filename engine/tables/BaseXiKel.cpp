#include "engine/tables/BaseXiKel.h"
