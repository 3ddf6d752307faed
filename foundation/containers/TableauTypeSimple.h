// Dynamic arrays of simple types not declared with the value lists.
#pragma once

#include "foundation/core/TypesUtiles.h"

namespace ql {

using TStringDynArray2D = TDynArray<TStringDynArray>;

}  // namespace ql
