// What the forecast classes' initial-records manager uses of the forecast-class service (the
// service itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceClassePrev : virtual IInterface {
  QL_INTERFACE(IServiceClassePrev, "{1D6ADE98-2A76-47D4-A57C-DDB47125A0EB}")
  // Creates a forecast class from the table's default record with that name; raises when refused.
  virtual void Creer(const String& ANom, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceClassePrev> GetServiceClassePrev(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
