#include "foundation/values/ParametreCardinal.h"
