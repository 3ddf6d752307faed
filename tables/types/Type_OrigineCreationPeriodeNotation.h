// Where a grading period comes from: the user, the six predefined periods, or the three
// explanatory ones.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationPeriodeNotation : Byte {
  OCPN_Utilisateur,
  OCPN_Pre_Trimestre1,
  OCPN_Pre_Trimestre2,
  OCPN_Pre_Trimestre3,
  OCPN_Pre_Semestre1,
  OCPN_Pre_Semestre2,
  OCPN_Pre_Annuelle,
  OCPN_Expl_BacBlanc,
  OCPN_Expl_BrevetBlanc,
  OCPN_Expl_HorsPeriode
};
QL_ENUM(TypeOrigineCreationPeriodeNotation, OCPN_Utilisateur, OCPN_Pre_Trimestre1, OCPN_Pre_Trimestre2,
        OCPN_Pre_Trimestre3, OCPN_Pre_Semestre1, OCPN_Pre_Semestre2, OCPN_Pre_Annuelle, OCPN_Expl_BacBlanc,
        OCPN_Expl_BrevetBlanc, OCPN_Expl_HorsPeriode)

}  // namespace ql
