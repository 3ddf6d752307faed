// The origins of course labels: the user's, and the predefined labels that the absence and
// replacement features attach to courses.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationEtiquetteCours : Byte {
  OCEC_Utilisateur,
  OCEC_Pre_AbsProfMotifAdmn,
  OCEC_Pre_AbsProfMotifPerso,
  OCEC_Pre_AbsProfMotifAcc,
  OCEC_Pre_AbsenceClasse,
  OCEC_Pre_AnnuleParConseil,
  OCEC_Pre_Annule,
  OCEC_Pre_Deplace,
  OCEC_Pre_Exceptionnel,
  OCEC_Pre_Maintenu,
  OCEC_Pre_Modifie,
  OCEC_Pre_Permanence,
  OCEC_Pre_Remplacement,
  OCEC_Pre_ATraiter,
  OCEC_Pre_Reporte,
  OCEC_Pre_Report,
  OCEC_Pre_ReservationSalle,
  OCEC_Pre_ChangementSalle
};
QL_ENUM(TypeOrigineCreationEtiquetteCours, OCEC_Utilisateur, OCEC_Pre_AbsProfMotifAdmn, OCEC_Pre_AbsProfMotifPerso,
        OCEC_Pre_AbsProfMotifAcc, OCEC_Pre_AbsenceClasse, OCEC_Pre_AnnuleParConseil, OCEC_Pre_Annule, OCEC_Pre_Deplace,
        OCEC_Pre_Exceptionnel, OCEC_Pre_Maintenu, OCEC_Pre_Modifie, OCEC_Pre_Permanence, OCEC_Pre_Remplacement,
        OCEC_Pre_ATraiter, OCEC_Pre_Reporte, OCEC_Pre_Report, OCEC_Pre_ReservationSalle, OCEC_Pre_ChangementSalle)
using TypeOriginesCreationEtiquetteCours = SetOf<TypeOrigineCreationEtiquetteCours, 0, 17>;

// Every origin but the user's.
constexpr TypeOriginesCreationEtiquetteCours OriginesPredefinies() {
  TypeOriginesCreationEtiquetteCours origines;
  for (int o = 1; o <= 17; ++o) origines.Include(TypeOrigineCreationEtiquetteCours(o));
  return origines;
}

}  // namespace ql
