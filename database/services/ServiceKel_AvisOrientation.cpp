#include "database/services/ServiceKel_AvisOrientation.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceAvisOrientation> GetServiceAvisOrientation(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceAvisOrientation>(AListe);
}

}  // namespace ql
