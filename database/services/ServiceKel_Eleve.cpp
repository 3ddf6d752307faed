#include "database/services/ServiceKel_Eleve.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceEleve> GetServiceEleve(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceEleve>(ARegistre);
}

}  // namespace ql
