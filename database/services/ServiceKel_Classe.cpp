#include "database/services/ServiceKel_Classe.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

IPtr<IServiceClasse> GetServiceClasse(const TListeProxiesServicesInvocables* AListe) {
  return GetService<IServiceClasse>(AListe);
}

}  // namespace ql
