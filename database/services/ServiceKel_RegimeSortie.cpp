#include "database/services/ServiceKel_RegimeSortie.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceRegimeSortie> GetServiceRegimeSortie(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceRegimeSortie>(AListe);
}

}  // namespace ql
