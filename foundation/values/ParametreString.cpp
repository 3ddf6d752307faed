#include "foundation/values/ParametreString.h"
