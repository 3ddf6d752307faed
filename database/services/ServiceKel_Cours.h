// What the parameter services use of the course service (its own unit comes with the timetable
// services): the deletion of one course.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOptionSuppressionCours : Byte {
  cAutoriserSuppressionVerrouilles,
  cSupprimerAussiSurDomaineCloture,
  cRaiseSiErreur
};
QL_ENUM(TypeOptionSuppressionCours, cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture, cRaiseSiErreur)
using TypeOptionsSuppressionCours = SetOf<TypeOptionSuppressionCours, 0, 2>;

struct IServiceCours : virtual IInterface {
  QL_INTERFACE(IServiceCours, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}")
  // Deletes one course; may raise.
  virtual void Supprimer(Cardinal ACours, const TypeOptionsSuppressionCours& AOptions) = 0;
};

}  // namespace ql
