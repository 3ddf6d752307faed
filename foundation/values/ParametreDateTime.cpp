#include "foundation/values/ParametreDateTime.h"
