// The origin of an orientation model: the user's, or one of the three predefined layouts.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationModeleOrientation : Byte {
  OCMO_Utilisateur,
  OCMO_Pre_Standard,
  OCMO_Pre_CSP,
  OCMO_Pre_Secteur
};
QL_ENUM(TypeOrigineCreationModeleOrientation, OCMO_Utilisateur, OCMO_Pre_Standard, OCMO_Pre_CSP, OCMO_Pre_Secteur)

}  // namespace ql
