#include "foundation/core/ParametreDateTime.h"
