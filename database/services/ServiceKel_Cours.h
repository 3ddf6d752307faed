// What the parameter services use of the course service (its own unit comes with the timetable
// services): the deletion of one course.
#pragma once

#include "database/services/Types_TraitementEmploiDuTemps.h"
#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceCours : virtual IInterface {
  QL_INTERFACE(IServiceCours, "{CAB25FC5-075B-4D99-B885-4C9F9277C09A}")
  // Deletes one course; may raise.
  virtual void Supprimer(Cardinal ACours, const TypeOptionsSuppressionCours& AOptions) = 0;
};

}  // namespace ql
