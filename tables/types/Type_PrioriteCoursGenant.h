// What becomes of an ordinary course that conflicts with a council session.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypePrioriteCoursGenant : Byte { pcgObligatoire, pcgNonObligatoire, pcgAnnule };
QL_ENUM(TypePrioriteCoursGenant, pcgObligatoire, pcgNonObligatoire, pcgAnnule)

}  // namespace ql
