#include "database/services/ServiceKel_ParametresPropriete.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresPropriete,
                       QL_METHODE(ModifierNomBaseVerdane, u"ANomBaseVerdane"),
                       QL_METHODE(ModifierDateDerniereModification, u"ADateDerniereModification"),
                       QL_METHODE(ModifierDateDerniereMAJSMS, u"ADateDerniereMAJSMS"),
                       QL_METHODE(ModifierDateCNIL, u"ADate"),
                       QL_METHODE(ModifierDateReceptCNIL, u"ADate"))

IPtr<IServiceParametresPropriete> GetServiceParametresPropriete(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresPropriete>(ARegistre);
}

}  // namespace ql
