// The origin of the nature of an orientation decision: a user's, or one of the five predefined.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationNature : Byte {
  OCN_Utilisateur,
  OCN_Pre_Apprentissage,
  OCN_Pre_Passage,
  OCN_Pre_Redoublement,
  OCN_Pre_ReOrientation,
  OCN_Pre_VieActive
};
QL_ENUM(TypeOrigineCreationNature, OCN_Utilisateur, OCN_Pre_Apprentissage, OCN_Pre_Passage, OCN_Pre_Redoublement,
        OCN_Pre_ReOrientation, OCN_Pre_VieActive)

}  // namespace ql
