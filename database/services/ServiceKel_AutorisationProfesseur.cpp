#include "database/services/ServiceKel_AutorisationProfesseur.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceAutorisationProfesseur> GetServiceAutorisationProfesseur(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceAutorisationProfesseur>(ARegistre);
}

}  // namespace ql
