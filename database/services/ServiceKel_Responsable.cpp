#include "database/services/ServiceKel_Responsable.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceResponsable> GetServiceResponsable(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceResponsable>(AListe);
}

}  // namespace ql
