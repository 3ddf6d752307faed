#include "tables/toolkit/ServiceCP_FichierExterne.h"

#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

IPtr<IServiceFichierExterne> GetServiceFichierExterne(const TListeProxiesServicesInvocables* AServices) {
  if (!AServices || !AServices->ProxyRecense(IServiceFichierExterne::IID)) return nullptr;
  return AServices->GetService<IServiceFichierExterne>(IServiceFichierExterne::IID);
}

IPtr<IServiceFichierExterneServeur> GetServiceFichierExterneServeur(const TListeProxiesServicesInvocables* AServices) {
  if (!AServices || !AServices->ProxyRecense(IServiceFichierExterneServeur::IID)) return nullptr;
  return AServices->GetService<IServiceFichierExterneServeur>(IServiceFichierExterneServeur::IID);
}

}  // namespace ql
