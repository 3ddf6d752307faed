#include "database/services/ServiceKel_ParametresPrevisionnel.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresPrevisionnel,
                       QL_METHODE(ModifierCalculParClassePrevDesPreferences, u"ACalculParClassePrev"),
                       QL_METHODE(ModifierColsMasqueesDesPreferences, u"AColsMasquees"),
                       QL_METHODE(ModifierAffecterServicesSansDiscipline, u"AAffecterServicesSansDiscipline"),
                       QL_METHODE(ModifierTenirCompteIndisposRepartition, u"ATenirCompteIndisposRepartition"),
                       QL_METHODE(ModifierTotalDGH, u"AValeurTotalDGH"),
                       QL_METHODE(ModifierTotalHS, u"AValeurTotalHS"),
                       QL_METHODE(ModifierNombreElevesParClasseParDefaut, u"ANombreElevesParClasseParDefaut"),
                       QL_METHODE(ModifierNombreElevesParGroupeParDefaut, u"ANombreElevesParGroupeParDefaut"))

IPtr<IServiceParametresPrevisionnel> GetServiceParametresPrevisionnel(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresPrevisionnel>(ARegistre);
}

}  // namespace ql
