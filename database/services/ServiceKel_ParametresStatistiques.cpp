#include "database/services/ServiceKel_ParametresStatistiques.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresStatistiques,
                       QL_METHODE(ModifierCompterTrousAutourDPProf, u"AValeur"),
                       QL_METHODE(ModifierCompterTrousAutourDPClasse, u"AValeur"))

IPtr<IServiceParametresStatistiques> GetServiceParametresStatistiques(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresStatistiques>(ARegistre);
}

}  // namespace ql
