#include "database/ServiceKel_Disponibilite.h"

#include "database/ServiceInvocable.h"

namespace ql {

IPtr<IServiceDisponibilite> GetServiceDisponibilite(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceDisponibilite>(ARegistre);
}

}  // namespace ql
