#include "database/services/ServiceKel_ModeleOrientation.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceModeleOrientation> GetServiceModeleOrientation(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceModeleOrientation>(AListe);
}

}  // namespace ql
