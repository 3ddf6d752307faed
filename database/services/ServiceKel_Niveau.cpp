#include "database/services/ServiceKel_Niveau.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceNiveau> GetServiceNiveau(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceNiveau>(AListe);
}

}  // namespace ql
