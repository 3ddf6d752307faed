#include "database/services/ServiceKel_ParametresBrevet.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresBrevet,
                       QL_METHODE(ModifierArrondiGeneral, u"AArrondiGeneral"),
                       QL_METHODE(ModifierSeuilAffectationMaitrise, u"AGenre", u"ASeuil"),
                       QL_METHODE(ModifierMasquerMatiereHistoireDesArts, u"AMasquerMatiereHistoireDesArts"))

IPtr<IServiceParametresBrevet> GetServiceParametresBrevet(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresBrevet>(ARegistre);
}

}  // namespace ql
