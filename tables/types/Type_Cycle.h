// The cycle of an orientation.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeCycle : Byte { CycleIndetermine, CycleCourt, CycleLong };
QL_ENUM(TypeCycle, CycleIndetermine, CycleCourt, CycleLong)

}  // namespace ql
