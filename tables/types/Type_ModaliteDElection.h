// The election mode of a subject (courses, forecast and national-import tables).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeModaliteDElection : Byte { SansModalite, Sans, Obligatoire, Facultative, Normale, Extra };
QL_ENUM(TypeModaliteDElection, SansModalite, Sans, Obligatoire, Facultative, Normale, Extra)

}  // namespace ql
