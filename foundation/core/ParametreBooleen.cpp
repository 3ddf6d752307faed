#include "foundation/core/ParametreBooleen.h"
