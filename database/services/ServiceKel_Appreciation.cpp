#include "database/services/ServiceKel_Appreciation.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceAppreciation,
    QL_METHODE(CreerSurModele, u"AAppreciation", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroEleve", u"ANumeroClasse", u"ANumeroService", u"ARangAppreciation",
               u"ANumeroPeriodeNotation", u"AIntitule", u"out ANumeroCree"),
    QL_METHODE(Modifier, u"ANumeroAppreciation", u"AAppreciation"),
    QL_METHODE(ModifierIntitule, u"ANumeroAppreciation", u"AIntitule"),
    QL_METHODE(ModifierEvolution, u"ANumeroAppreciation", u"AEvolution"),
    QL_METHODE(Supprimer, u"ANumeroAppreciation"),
    QL_METHODE(SupprimerTableau, u"ATableauAppreciations", u"AOption"))

IPtr<IServiceAppreciation> GetServiceAppreciation(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceAppreciation>(ARegistre);
}

}  // namespace ql
