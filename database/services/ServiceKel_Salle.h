// What the rooms' initial-records manager uses of the room service (the service itself, and the
// rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceSalle : virtual IInterface {
  QL_INTERFACE(IServiceSalle, "{5ECDC674-1418-451A-B5C2-C7D3A73703AD}")
  // A room built from the table's default record with that name; raises when refused.
  virtual void Creer(const String& ANom, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceSalle> GetServiceSalle(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
