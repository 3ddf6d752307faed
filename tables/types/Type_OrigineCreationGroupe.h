// Origin of a group: the users' and imports' groups, or the reserved empty group.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationGroupe : Byte { OCGr_Utilisateur, OCGr_Vide };
QL_ENUM(TypeOrigineCreationGroupe, OCGr_Utilisateur, OCGr_Vide)

}  // namespace ql
