#include "database/services/ServiceKel_Civilite.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceCivilite> GetServiceCivilite(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceCivilite>(AListe);
}

}  // namespace ql
