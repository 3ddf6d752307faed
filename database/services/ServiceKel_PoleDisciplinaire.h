// What the subject departments' initial-records manager uses of the subject-department service (the service
// itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServicePoleDisciplinaire : virtual IInterface {
  QL_INTERFACE(IServicePoleDisciplinaire, "{8DE94C4B-2944-43C4-954E-F186EDB74A1D}")
  // A subject department of that label from the default record; raises when refused.
  virtual void Creer(const String& ALibelle, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServicePoleDisciplinaire> GetServicePoleDisciplinaire(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
