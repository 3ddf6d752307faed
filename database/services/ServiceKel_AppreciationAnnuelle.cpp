#include "database/services/ServiceKel_AppreciationAnnuelle.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceAppreciationAnnuelle,
    QL_METHODE(CreerSurModele, u"AAppreciationAnnuelle", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroEleve", u"ANumeroMetaMatiere", u"ANumeroNiveau", u"ANumeroService", u"ALibelle",
               u"out ANumeroCree"),
    QL_METHODE(Modifier, u"ANumeroAppreciationAnnuelle", u"AAppreciationAnnuelle"),
    QL_METHODE(ModifierLibelle, u"ANumeroAppreciationAnnuelle", u"ALibelle"),
    QL_METHODE(Supprimer, u"ANumeroAppreciationAnnuelle"))

IPtr<IServiceAppreciationAnnuelle> GetServiceAppreciationAnnuelle(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceAppreciationAnnuelle>(ARegistre);
}

}  // namespace ql
