#include "foundation/values/ParametreBooleen.h"
