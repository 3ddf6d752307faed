// What the exit regimes' initial-records manager uses of the exit-regime service (the service
// itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceRegimeSortie : virtual IInterface {
  QL_INTERFACE(IServiceRegimeSortie, "{7188A1D3-7DEA-4CB3-85D7-B1048839DEE1}")
  // An exit regime of that code and description; raises when refused.
  virtual void Creer(const String& ACode, const String& ADescription, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceRegimeSortie> GetServiceRegimeSortie(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
