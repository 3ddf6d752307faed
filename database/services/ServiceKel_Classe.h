// What the classes' initial-records manager uses of the class service (the service itself, and
// the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceClasse : virtual IInterface {
  QL_INTERFACE(IServiceClasse, "{ECAB7DF9-CED8-4049-AB50-A04794F1D752}")
  // Creates, in one transaction, a default constraints record and a class of that name over
  // them; raises (and undoes both) when refused.
  virtual void Creer(const String& ANom, bool ACreationClasseParDefaut, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceClasse> GetServiceClasse(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
