#include "database/services/ServiceKel_RelationDevoirService.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationDevoirService,
    QL_METHODE(AffecterDevoirAuService, u"ANumeroDevoir", u"ANumeroService", u"ANumeroPeriodePrincipale",
               u"ANumeroPeriodeSecondaire", u"out ANumeroCree"),
    QL_METHODE(Modifier, u"ANumeroRelationDevoirService", u"ARelationDevoirService"),
    QL_METHODE(ModifierPeriodePrincipale, u"ANumeroRelationDevoirService", u"ANumeroPeriodeNotation"),
    QL_METHODE(ModifierPeriodeSecondaire, u"ANumeroRelationDevoirService", u"ANumeroPeriodeNotation"),
    QL_METHODE(ModifierService, u"ANumeroRelationDevoirService", u"ANumeroService"),
    QL_METHODE(ModifierPeriodesDuDevoirNumeroPourTableau, u"ATableauServices", u"ANumeroDevoir",
               u"ATableauPeriodesNotation1", u"ATableauPeriodesNotation2", u"AOption"),
    QL_METHODE(Detruire, u"ANumeroRelationDevoirService"),
    QL_METHODE(Supprimer, u"ANumeroRelationDevoirService"),
    QL_METHODE(SupprimerTableau, u"ATableauRelationsDevoirService", u"AOption"))

IPtr<IServiceRelationDevoirService> GetServiceRelationDevoirService(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationDevoirService>(ARegistre);
}

}  // namespace ql
