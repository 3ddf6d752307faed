#include "foundation/core/ParametreString.h"
