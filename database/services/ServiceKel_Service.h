// What the parameter services use of the teaching-service service (its own unit comes with the
// teaching services): the default layout given to the services that are not personalised.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceService : virtual IInterface {
  QL_INTERFACE(IServiceService, "{C5B01D2A-6A05-498D-AA4C-01BA86AD5454}")
  virtual void ModifierParametrageParDefautDesNonPersonnalises() = 0;
};

}  // namespace ql
