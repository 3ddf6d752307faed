#include "database/services/ServiceKel_Coordonnees.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceCoordonnees> GetServiceCoordonnees(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceCoordonnees>(ARegistre);
}

}  // namespace ql
