#include "database/services/ServiceKel_ParametresDEP.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresDEP,
                       QL_METHODE(ModifierSeuilDEP, u"AValeurSeuilDEP"),
                       QL_METHODE(ModifierNbDemiJourneesOuvrees, u"AValeur"),
                       QL_METHODE(ModifierJourFermeture, u"ADemiJournee", u"AJour", u"AOnAjoute"))

IPtr<IServiceParametresDEP> GetServiceParametresDEP(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresDEP>(ARegistre);
}

}  // namespace ql
