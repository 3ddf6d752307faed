#include "database/services/ServiceCP_VeraDud.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceVeraDud,
    QL_METHODE(Creer, u"AEmail", u"AMotDePasse", u"out ANumeroCree"),
    QL_METHODE(ModifierSurSuccesCreation, u"ANumeroVeraDud", u"AGuid"),
    QL_METHODE(ModifierSurEchecCreation, u"ANumeroVeraDud", u"AErreur"),
    QL_METHODE(ModifierEmail, u"ANumeroVeraDud", u"AEmail"),
    QL_METHODE(ModifierMotDePasse, u"ANumeroVeraDud", u"AMotDePasse"))

IPtr<IServiceVeraDud> GetServiceVeraDud(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceVeraDud>(ARegistre);
}

}  // namespace ql
