#include "foundation/core/ParametreDuree.h"
