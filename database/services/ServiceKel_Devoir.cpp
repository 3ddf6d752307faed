#include "database/services/ServiceKel_Devoir.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceDevoir,
    QL_METHODE(CreerSurModele, u"ADevoir", u"out ANumeroCree"),
    QL_METHODE(CreerSimple, u"ANumeroService", u"ADateDevoir", u"ACoefficient", u"AVerrouille", u"AFacultatif",
               u"ABonus", u"ACommentaire", u"ABareme", u"ARamenerSur20", u"ADatePublication", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroService", u"ADateDevoir", u"ACoefficient", u"AVerrouille", u"AFacultatif", u"ABonus",
               u"ACommentaire", u"ABareme", u"ARamenerSur20", u"ADatePublication", u"ANombreServices",
               u"ATableauServices", u"ATableauPeriodesNotation1", u"ATableauPeriodesNotation2", u"out ANumeroCree"),
    QL_METHODE(Modifier, u"ANumeroDevoir", u"ADevoir"),
    QL_METHODE(ModifierService, u"ANumeroDevoir", u"ANumeroService"),
    QL_METHODE(ModifierDate, u"ANumeroDevoir", u"ADate"),
    QL_METHODE(ModifierDatePublication, u"ANumeroDevoir", u"ADatePublication"),
    QL_METHODE(ModifierCoefficient, u"ANumeroDevoir", u"ACoefficient"),
    QL_METHODE(ModifierCommentaire, u"ANumeroDevoir", u"ACommentaire"),
    QL_METHODE(ModifierBareme, u"ANumeroDevoir", u"ABareme"),
    QL_METHODE(ModifierRamenerSur20, u"ANumeroDevoir", u"ARamenerSur20"),
    QL_METHODE(ModifierModificationClient, u"ANumeroDevoir", u"AModificationClient"),
    QL_METHODE(ModifierFaculatif, u"ANumeroDevoir", u"AFacultatif", u"AEstBonus"),
    QL_METHODE(ModifierFacultatifTableau, u"ATableauDevoirs", u"AFacultatif", u"AEstBonus", u"AOption"),
    QL_METHODE(ModifierVerrouillage, u"ANumeroDevoir", u"AVerrouiller"),
    QL_METHODE(ModifierVerrouillageTableau, u"ATableauDevoirs", u"AVerrouiller", u"AOption"),
    QL_METHODE(ModifierPeriode, u"ANumeroDevoir", u"AEstPeriodeNotationPrincipale", u"ANumeroPeriodeNotation"),
    QL_METHODE(ModifierPeriodeTableau, u"ATableauDevoirs", u"AEstPeriodeNotationPrincipale",
               u"ANumeroPeriodeNotation", u"AOption"),
    QL_METHODE(ModifierParametrage, u"ANumeroDevoir", u"ADateDevoir", u"ACoefficient", u"AVerrouille",
               u"AFacultatif", u"ABonus", u"ACommentaire", u"ABareme", u"ARamenerSur20", u"ADatePublication",
               u"ATableauServices", u"ATableauPeriodesNotation1", u"ATableauPeriodesNotation2"),
    QL_METHODE(CalculerMoyenneEtEcartType, u"ANumeroDevoir"),
    QL_METHODE(Supprimer, u"ANumeroDevoir"),
    QL_METHODE(SupprimerTableau, u"ATableauDevoirs", u"AOption"))

IPtr<IServiceDevoir> GetServiceDevoir(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceDevoir>(ARegistre);
}

}  // namespace ql
