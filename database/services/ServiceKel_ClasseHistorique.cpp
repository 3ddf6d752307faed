#include "database/services/ServiceKel_ClasseHistorique.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceClasseHistorique,
    QL_METHODE(Creer, u"ANom", u"ANumeroNiveau", u"out ANumeroCree"),
    QL_METHODE(Supprimer, u"ANumeroClasseHistorique"),
    QL_METHODE(SupprimerTableau, u"ATableauClassesHistoriques", u"AOption"))

IPtr<IServiceClasseHistorique> GetServiceClasseHistorique(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceClasseHistorique>(ARegistre);
}

}  // namespace ql
