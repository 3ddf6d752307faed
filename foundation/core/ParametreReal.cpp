#include "foundation/core/ParametreReal.h"
