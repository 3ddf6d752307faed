#include "database/services/ServiceKel_AvisChefDEtablissement.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceAvisChefDEtablissement> GetServiceAvisChefDEtablissement(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceAvisChefDEtablissement>(AListe);
}

}  // namespace ql
