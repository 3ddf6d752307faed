// Origin of a transcript template: the user's or the predefined standard one.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationMaquetteReleve : Byte { OCMR_Utilisateur, OCMR_Pre_Standard };
QL_ENUM(TypeOrigineCreationMaquetteReleve, OCMR_Utilisateur, OCMR_Pre_Standard)

}  // namespace ql
