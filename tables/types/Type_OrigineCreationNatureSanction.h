// Origin of a sanction nature: the user's, or one of the six fixed natures.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationNatureSanction : Byte {
  OCNS_Utilisateur,
  OCNS_Pre_Avertissement,
  OCNS_Pre_Blame,
  OCNS_Pre_ExclusionTemporaire,
  OCNS_Pre_ExclusionDefinitive,
  OCNS_Pre_ExclusionInternat,
  OCNS_Pre_ExclusionDP
};
QL_ENUM(TypeOrigineCreationNatureSanction, OCNS_Utilisateur, OCNS_Pre_Avertissement, OCNS_Pre_Blame,
        OCNS_Pre_ExclusionTemporaire, OCNS_Pre_ExclusionDefinitive, OCNS_Pre_ExclusionInternat, OCNS_Pre_ExclusionDP)

}  // namespace ql
