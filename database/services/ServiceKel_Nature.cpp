#include "database/services/ServiceKel_Nature.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceNature> GetServiceNature(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceNature>(AListe);
}

}  // namespace ql
