#include "foundation/core/ParametreCardinal.h"
