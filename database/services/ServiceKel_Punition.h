// What the year service uses of the punishment service (the service itself comes with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IServicePunition : virtual IInterface {
  QL_INTERFACE(IServicePunition, "{69702F09-599E-48DF-A287-33D49B6FBD73}")
  virtual void ModifierPlaceExclusion(Cardinal ANumeroPunition, Cardinal APlaceExclusion) = 0;
  virtual void Supprimer(Cardinal ANumeroPunition) = 0;
};

}  // namespace ql
