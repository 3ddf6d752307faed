// What a family's orientation request holds for a level.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionDemandeFamille : Byte { ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecEtablissementDAccueil, ODF_AvecCommentaireFamille, ODF_AvecAvisConseil };
QL_ENUM(TypeOptionDemandeFamille, ODF_AvecSpecialite, ODF_AvecOptions, ODF_AvecEtablissementDAccueil, ODF_AvecCommentaireFamille, ODF_AvecAvisConseil)
using TypeOptionsDemandeFamille = SetOf<TypeOptionDemandeFamille, 0, 4>;

}  // namespace ql
