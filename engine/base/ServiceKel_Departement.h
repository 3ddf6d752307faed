// The department write service, as the base files use it: the service itself belongs to the
// write-service layer, which registers it in each base's list of service proxies.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceDepartement : virtual IInterface {
  QL_INTERFACE(IServiceDepartement, "{16BA345A-69ED-4D14-A3E9-47898F34C081}")
  // Creates a department; raises on refusal.
  virtual void Creer(const String& ACode, const String& ALibelle, Cardinal& ANumeroCree) = 0;
};

// The service registered in the list, nil when the list is nil or holds none.
IPtr<IServiceDepartement> GetServiceDepartement(const TListeProxiesServicesInvocables* AServices);

}  // namespace ql
