// What the year service uses of the lateness service (the service itself comes with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct IServiceRetard : virtual IInterface {
  QL_INTERFACE(IServiceRetard, "{9567871C-CF6F-4690-9CA6-927A8529019C}")
  virtual void ModifierPlace(Cardinal ANumeroRetard, Cardinal APlace) = 0;
  virtual void Supprimer(Cardinal ANumeroRetard) = 0;
};

}  // namespace ql
