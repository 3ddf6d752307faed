#include "database/services/ServiceKel_Disponibilite.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceDisponibilite> GetServiceDisponibilite(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceDisponibilite>(ARegistre);
}

}  // namespace ql
