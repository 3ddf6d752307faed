#include "database/services/ServiceCP_RapportDImport.h"

#include "database/parameters/TraitParametrePossede.h"
#include "database/services/ServiceInvocable.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRapportDImport,
    QL_METHODE(Creer, u"ALibelle", u"ADate", u"ACreateur", u"AStreamFichier", u"AProduitsUtilisateurs",
               u"out ANumeroCree"),
    QL_METHODE(Modifier, u"ANumeroRapportDImport", u"ADate", u"ACreateur", u"AStreamFichier"),
    QL_METHODE(Supprimer, u"ANumeroRapportDImport"),
    QL_METHODE(RecupererStreamFichier, u"ANumeroRapportDImport", u"out AStream"))

IPtr<IServiceRapportDImport> GetServiceRapportDImport(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRapportDImport>(ARegistre);
}

}  // namespace ql
