#include "engine/base/ServiceKel_Departement.h"

#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

IPtr<IServiceDepartement> GetServiceDepartement(const TListeProxiesServicesInvocables* AServices) {
  if (!AServices || !AServices->ProxyRecense(IServiceDepartement::IID)) return nullptr;
  return AServices->GetService<IServiceDepartement>(IServiceDepartement::IID);
}

}  // namespace ql
