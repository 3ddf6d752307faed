// The getter of the availabilities service. The interface carries its GUID
// here; its operations come with the service that implements it.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceDisponibilite : virtual IInterface {
  QL_INTERFACE(IServiceDisponibilite, "{19D1F152-B9A9-472B-96C7-BC11C0166F2D}")
};
// The service registered in the registry (see GetService).
IPtr<IServiceDisponibilite> GetServiceDisponibilite(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
