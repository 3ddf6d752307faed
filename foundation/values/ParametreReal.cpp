#include "foundation/values/ParametreReal.h"
