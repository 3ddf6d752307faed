#include "foundation/values/ParametreSingle.h"
