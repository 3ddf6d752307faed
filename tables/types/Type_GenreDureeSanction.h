// The unit of a sanction's duration.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreDureeSanction : Byte { DS_Jour, DS_Semaine, DS_Mois };
QL_ENUM(TypeGenreDureeSanction, DS_Jour, DS_Semaine, DS_Mois)

}  // namespace ql
