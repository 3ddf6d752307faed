#include "foundation/core/ParametreInt64.h"
