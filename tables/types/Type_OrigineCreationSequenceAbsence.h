// The origin of an absence sequence: a user's, or one of the ten predefined time slots
// (five in the morning, five in the afternoon).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationSequenceAbsence : Byte {
  OCSA_Utilisateur,
  OCSA_Expl_M1,
  OCSA_Expl_M2,
  OCSA_Expl_M3,
  OCSA_Expl_M4,
  OCSA_Expl_M5,
  OCSA_Expl_S0,
  OCSA_Expl_S1,
  OCSA_Expl_S2,
  OCSA_Expl_S3,
  OCSA_Expl_S4
};
QL_ENUM(TypeOrigineCreationSequenceAbsence, OCSA_Utilisateur, OCSA_Expl_M1, OCSA_Expl_M2, OCSA_Expl_M3, OCSA_Expl_M4,
        OCSA_Expl_M5, OCSA_Expl_S0, OCSA_Expl_S1, OCSA_Expl_S2, OCSA_Expl_S3, OCSA_Expl_S4)

}  // namespace ql
