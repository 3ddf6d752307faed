#include "database/services/ServiceKel_Authentifiant.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceAuthentifiant> GetServiceAuthentifiant(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceAuthentifiant>(ARegistre);
}

}  // namespace ql
