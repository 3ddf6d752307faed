#include "database/services/ServiceKel_Professeur.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceProfesseur> GetServiceProfesseur(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceProfesseur>(ARegistre);
}

}  // namespace ql
