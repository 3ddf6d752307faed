#include "database/services/ServiceKel_RegimeEleve.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceRegimeEleve> GetServiceRegimeEleve(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceRegimeEleve>(AListe);
}

}  // namespace ql
