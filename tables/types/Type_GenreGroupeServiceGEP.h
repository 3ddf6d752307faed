// Whether an imported service is given to a division or to a group.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreGroupeServiceGEP : Byte { EstUneDivisionGEP, EstUnGroupeGEP };
QL_ENUM(TypeGenreGroupeServiceGEP, EstUneDivisionGEP, EstUnGroupeGEP)

}  // namespace ql
