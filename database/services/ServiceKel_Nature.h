// What the orientation natures' initial-records manager uses of the nature service (the service itself, and the rest of its operations, come with
// its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceNature : virtual IInterface {
  QL_INTERFACE(IServiceNature, "{5762A400-627A-49CC-BC84-5D4EE2112B87}")
  // Creates a record from the table's empty record with that label; raises when refused.
  virtual void Creer(const String& ALibelle, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceNature> GetServiceNature(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
