#include "database/services/ServiceKel_MetaMatiere.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceMetaMatiere> GetServiceMetaMatiere(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceMetaMatiere>(AListe);
}

}  // namespace ql
