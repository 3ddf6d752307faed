#include "foundation/core/ParametreInterface.h"
