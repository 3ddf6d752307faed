// What an orientation decision holds for a level.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionDecisionOrientation : Byte { ODO_AvecSpecialite, ODO_AvecOptions, ODO_AvecEtablissementDAcceuil, ODO_AvecCommentaireConseil };
QL_ENUM(TypeOptionDecisionOrientation, ODO_AvecSpecialite, ODO_AvecOptions, ODO_AvecEtablissementDAcceuil, ODO_AvecCommentaireConseil)
using TypeOptionsDecisionOrientation = SetOf<TypeOptionDecisionOrientation, 0, 3>;

}  // namespace ql
