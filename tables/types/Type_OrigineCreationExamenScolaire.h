// Origin of a school exam: the user's, or the series of the national diploma it is (series
// ordinal k has origin k + 1).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationExamenScolaire : Byte {
  OCES_Utilisateur,
  OCES_Pre_BrevetSCLV2_LATIN,
  OCES_Pre_BrevetSCLV2_GREC,
  OCES_Pre_BrevetSCLV2_LANGUE,
  OCES_Pre_BrevetSCDPRO_LV2,
  OCES_Pre_BrevetSCDPRO_LANGUE,
  OCES_Pre_BrevetSP_LV1,
  OCES_Pre_BrevetSP_SCP,
  OCES_Pre_BrevetSPA,
  OCES_Pre_BrevetST,
  OCES_Pre_BrevetSTA,
  OCES_Pre_BrevetSCLV2_SANSOPTION,
  OCES_Pre_BrevetSCDPRO_SANSOPTION,
  OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE,
  OCES_Pre_BrevetSCDPRO_LATIN,
  OCES_Pre_BrevetSCDPRO_GREC,
  OCES_Pre_BrevetSPDPRO_LV1,
  OCES_Pre_BrevetSPDPRO_SCP,
  OCES_Pre_BrevetSTDPRO,
  OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS,
  OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS
};
QL_ENUM(TypeOrigineCreationExamenScolaire, OCES_Utilisateur, OCES_Pre_BrevetSCLV2_LATIN, OCES_Pre_BrevetSCLV2_GREC,
        OCES_Pre_BrevetSCLV2_LANGUE, OCES_Pre_BrevetSCDPRO_LV2, OCES_Pre_BrevetSCDPRO_LANGUE, OCES_Pre_BrevetSP_LV1,
        OCES_Pre_BrevetSP_SCP, OCES_Pre_BrevetSPA, OCES_Pre_BrevetST, OCES_Pre_BrevetSTA,
        OCES_Pre_BrevetSCLV2_SANSOPTION, OCES_Pre_BrevetSCDPRO_SANSOPTION,
        OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, OCES_Pre_BrevetSCDPRO_LATIN, OCES_Pre_BrevetSCDPRO_GREC,
        OCES_Pre_BrevetSPDPRO_LV1, OCES_Pre_BrevetSPDPRO_SCP, OCES_Pre_BrevetSTDPRO,
        OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS)

}  // namespace ql
