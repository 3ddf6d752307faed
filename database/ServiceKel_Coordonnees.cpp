#include "database/ServiceKel_Coordonnees.h"

#include "database/ServiceInvocable.h"

namespace ql {

IPtr<IServiceCoordonnees> GetServiceCoordonnees(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceCoordonnees>(ARegistre);
}

}  // namespace ql
