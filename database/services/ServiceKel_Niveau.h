// What the levels' initial-records manager uses of the level service (the service itself, and
// the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceNiveau : virtual IInterface {
  QL_INTERFACE(IServiceNiveau, "{D3C6C929-6D19-4034-831A-D74E16907927}")
  // Creates a level from the table's empty record with that label; raises when refused.
  virtual void Creer(const String& ALibelle, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceNiveau> GetServiceNiveau(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
