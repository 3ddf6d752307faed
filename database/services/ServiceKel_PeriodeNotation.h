// What the year service uses of the assessment-period service (the service itself comes with its own subsystem).
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Interface.h"

namespace ql {

struct IServicePeriodeNotation : virtual IInterface {
  QL_INTERFACE(IServicePeriodeNotation, "{ECA55ED4-9EEF-435C-838D-A09E88E6F328}")
  virtual void ModifierDateDebut(Cardinal ANumeroPeriode, TDateTime ADate) = 0;
  virtual void ModifierDateFin(Cardinal ANumeroPeriode, TDateTime ADate) = 0;
};

}  // namespace ql
