// What the parameter services use of the pupils' absence service (the service itself comes with
// its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct TypeAbsenceEleve;

struct IServiceAbsenceEleve : virtual IInterface {
  QL_INTERFACE(IServiceAbsenceEleve, "{DA117C39-30F5-414F-BDFC-3EE0CA495D6E}")
  virtual void Modifier(Cardinal ANumeroAbsence, const TypeAbsenceEleve& AAbsence) = 0;
  // Ends an absence at that place; 0: at its effective end (the current place for an open one).
  virtual void Fermer(Cardinal ANumeroAbsenceEleve, Cardinal APlace) = 0;
  virtual void Supprimer(Cardinal ANumeroAbsence) = 0;
};

}  // namespace ql
