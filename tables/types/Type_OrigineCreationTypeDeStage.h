// Which predefined internship kind a record is, or a kind made by a user.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationTypeDeStage : Byte {
  OCTDS_Utilisateur,
  OCTDS_Pre_DomaineProfessionnel,
  OCTDS_Pre_Ouvrier,
  OCTDS_Pre_EnEntreprise
};
QL_ENUM(TypeOrigineCreationTypeDeStage, OCTDS_Utilisateur, OCTDS_Pre_DomaineProfessionnel, OCTDS_Pre_Ouvrier,
        OCTDS_Pre_EnEntreprise)

}  // namespace ql
