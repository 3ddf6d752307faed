// The origin of a symptom: the user's, or one of the seven predefined.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationSymptomeMedical : Byte {
  OCSM_Utilisateur,
  OCSM_Pre_Brulure,
  OCSM_Pre_Coupure,
  OCSM_Pre_Fievre,
  OCSM_Pre_Foulure,
  OCSM_Pre_MauxDeTete,
  OCSM_Pre_MauxDeVentre,
  OCSM_Pre_MembreCasse
};
QL_ENUM(TypeOrigineCreationSymptomeMedical, OCSM_Utilisateur, OCSM_Pre_Brulure, OCSM_Pre_Coupure, OCSM_Pre_Fievre,
        OCSM_Pre_Foulure, OCSM_Pre_MauxDeTete, OCSM_Pre_MauxDeVentre, OCSM_Pre_MembreCasse)

}  // namespace ql
