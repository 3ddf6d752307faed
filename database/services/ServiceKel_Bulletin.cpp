#include "database/services/ServiceKel_Bulletin.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceBulletin> GetServiceBulletin(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceBulletin>(AListe);
}

}  // namespace ql
