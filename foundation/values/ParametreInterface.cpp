#include "foundation/values/ParametreInterface.h"
