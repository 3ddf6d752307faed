// What the orientation opinions' initial-records manager uses of the orientation-opinion service
// (the service itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceAvisOrientation : virtual IInterface {
  QL_INTERFACE(IServiceAvisOrientation, "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}")
  // Creates an opinion with that label; raises when refused.
  virtual void Creer(const String& ALibelle, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceAvisOrientation> GetServiceAvisOrientation(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
