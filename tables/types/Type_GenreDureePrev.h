// Which duration of a forecast service: whole class, split class or reduced group.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreDureePrev : Byte { gdpClasse, gdpDedoublee, gdpReduite };
QL_ENUM(TypeGenreDureePrev, gdpClasse, gdpDedoublee, gdpReduite)

}  // namespace ql
