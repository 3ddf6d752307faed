// Origin of a punishment nature: the user's, or one of the four fixed natures.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationNaturePunition : Byte {
  OCNP_Utilisateur,
  OCNP_Pre_ExclusionCours,
  OCNP_Pre_Retenue,
  OCNP_Pre_TIG,
  OCNP_Pre_DevoirsSupp
};
QL_ENUM(TypeOrigineCreationNaturePunition, OCNP_Utilisateur, OCNP_Pre_ExclusionCours, OCNP_Pre_Retenue, OCNP_Pre_TIG,
        OCNP_Pre_DevoirsSupp)

}  // namespace ql
