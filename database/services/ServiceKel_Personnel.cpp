#include "database/services/ServiceKel_Personnel.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServicePersonnel> GetServicePersonnel(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServicePersonnel>(ARegistre);
}

}  // namespace ql
