// Whether a teacher's status is permanent, provisional or neither.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeStatutProfesseur : Byte { STP_Definitif, STP_Provisoire, STP_Aucun };
QL_ENUM(TypeStatutProfesseur, STP_Definitif, STP_Provisoire, STP_Aucun)

}  // namespace ql
