#include "database/services/ServiceKel_Matiere.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceMatiere> GetServiceMatiere(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceMatiere>(AListe);
}

}  // namespace ql
