#include "engine/base/ServiceKel_Ville.h"

#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

IPtr<IServiceVille> GetServiceVille(const TListeProxiesServicesInvocables* AServices) {
  if (!AServices || !AServices->ProxyRecense(IServiceVille::IID)) return nullptr;
  return AServices->GetService<IServiceVille>(IServiceVille::IID);
}

}  // namespace ql
