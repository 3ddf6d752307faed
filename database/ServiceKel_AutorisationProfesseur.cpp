#include "database/ServiceKel_AutorisationProfesseur.h"

#include "database/ServiceInvocable.h"

namespace ql {

IPtr<IServiceAutorisationProfesseur> GetServiceAutorisationProfesseur(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceAutorisationProfesseur>(ARegistre);
}

}  // namespace ql
