#include "database/services/ServiceKel_Mention.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceMention> GetServiceMention(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceMention>(AListe);
}

}  // namespace ql
