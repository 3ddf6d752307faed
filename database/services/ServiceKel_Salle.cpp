#include "database/services/ServiceKel_Salle.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceSalle> GetServiceSalle(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceSalle>(AListe);
}

}  // namespace ql
