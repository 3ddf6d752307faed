#include "database/services/ServiceKel_ClassePrev.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceClassePrev> GetServiceClassePrev(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceClassePrev>(AListe);
}

}  // namespace ql
