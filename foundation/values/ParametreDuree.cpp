#include "foundation/values/ParametreDuree.h"
