#include "foundation/values/ParametreInt64.h"
