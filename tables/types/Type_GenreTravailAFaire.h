// The kind of a piece of work to do: to learn or to do (G0_Tous stands for both in filters).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreTravailAFaire : Byte { G0_Tous, G1_AApprendre, G2_AFaire };
QL_ENUM(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)

}  // namespace ql
