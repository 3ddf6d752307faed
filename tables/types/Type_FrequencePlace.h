// The frequency of a timetable place: every week, or one week of the two-week alternation.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeFrequencePlace : Byte { H, QZ1, QZ2 };
QL_ENUM(TypeFrequencePlace, H, QZ1, QZ2)
using TypeChoixFrequencePlace = SetOf<TypeFrequencePlace, 0, 2>;

}  // namespace ql
