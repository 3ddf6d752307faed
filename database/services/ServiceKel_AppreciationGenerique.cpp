#include "database/services/ServiceKel_AppreciationGenerique.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceAppreciationGenerique,
    QL_METHODE(CreerSurModele, u"AAppreciationGenerique", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroFamilleGenerique", u"ALibelle", u"ANumeroProfesseur", u"out ANumeroCree"),
    QL_METHODE(ModifierLibelle, u"ANumeroAppreciationGenerique", u"ALibelle"),
    QL_METHODE(Supprimer, u"ANumeroAppreciationGenerique", u"AForcerSiParDefaut"),
    QL_METHODE(SupprimerTableau, u"ATableauAppreciationGeneriques", u"AOption"))

IPtr<IServiceAppreciationGenerique> GetServiceAppreciationGenerique(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceAppreciationGenerique>(ARegistre);
}

}  // namespace ql
