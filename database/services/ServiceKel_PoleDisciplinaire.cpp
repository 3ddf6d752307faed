#include "database/services/ServiceKel_PoleDisciplinaire.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServicePoleDisciplinaire> GetServicePoleDisciplinaire(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServicePoleDisciplinaire>(AListe);
}

}  // namespace ql
