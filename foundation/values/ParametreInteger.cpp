#include "foundation/values/ParametreInteger.h"
