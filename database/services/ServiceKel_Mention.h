// What the mentions' initial-records manager uses of the mention service (the service itself, and the rest of its operations, come with
// its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceMention : virtual IInterface {
  QL_INTERFACE(IServiceMention, "{D8C06B3A-4F51-4669-8614-89CFD8649A1D}")
  // Creates a record from the table's empty record with that label; raises when refused.
  virtual void Creer(const String& ALibelle, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceMention> GetServiceMention(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
