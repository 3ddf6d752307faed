// What the business wrappers use of the level-period relation service (the service itself, and
// the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceRelationNiveauPeriodeNotation : virtual IInterface {
  QL_INTERFACE(IServiceRelationNiveauPeriodeNotation, "{CC4CDC90-8106-41E8-A82D-090E5FC8CAAE}")
  // Links the period to the level.
  virtual void Creer(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau, Cardinal& ANumeroCree) = 0;
  virtual void Supprimer(Cardinal ANumeroRelationNiveauPeriodeNotation) = 0;
};

}  // namespace ql
