#include "foundation/core/ParametreInteger.h"
