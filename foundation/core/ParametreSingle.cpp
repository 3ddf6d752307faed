#include "foundation/core/ParametreSingle.h"
