#include "database/services/ServiceKel_Groupe.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceGroupe> GetServiceGroupe(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceGroupe>(ARegistre);
}

}  // namespace ql
