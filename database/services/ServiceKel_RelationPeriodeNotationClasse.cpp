#include "database/services/ServiceKel_RelationPeriodeNotationClasse.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationClasse,
    QL_METHODE(CreerSurModele, u"ARelationPeriodeNotationClasse", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroPeriodeNotation", u"ANumeroClasse", u"out ANumeroCree"),
    QL_METHODE(ModifierCoefficient, u"ANumeroRelationPeriodeNotationClasse", u"ACoefficient"),
    QL_METHODE(ModifierArrondi, u"ANumeroRelationPeriodeNotationClasse", u"AArrondi"),
    QL_METHODE(ModifierNoteCloture, u"ANumeroRelationPeriodeNotationClasse", u"ACloturer"),
    QL_METHODE(ModifierNoteClotureDuTableau, u"ATableauRelations", u"ACloturer", u"AOption"),
    QL_METHODE(ModifierApprCloture, u"ANumeroRelationPeriodeNotationClasse", u"ACloturer"),
    QL_METHODE(ModifierApprClotureDuTableau, u"ATableauRelations", u"ACloturer", u"AOption"),
    QL_METHODE(ModifierB2ICloture, u"ANumeroRelationPeriodeNotationClasse", u"ACloturer"),
    QL_METHODE(ModifierB2IClotureDuTableau, u"ATableauRelations", u"ACloturer", u"AOption"),
    QL_METHODE(ModifierBulletin, u"ANumeroRelationPeriodeNotationClasse", u"ANumeroBulletin"),
    QL_METHODE(ModifierBulletinDuTableau, u"ATableauRelations", u"ANumeroBulletin", u"AOption"),
    QL_METHODE(ModifierDateClotureVS, u"ANumeroRelationPeriodeNotationClasse", u"ADateClotureVS"),
    QL_METHODE(ModifierDateClotureVSDuTableau, u"ATableauRelations", u"ADateClotureVS", u"AOption"),
    QL_METHODE(ModifierDateClotureVSDuTableauParLaDateConseil, u"ATableauRelations", u"AOption"),
    QL_METHODE(ModifierDateBulletin, u"ANumeroRelationPeriodeNotationClasse", u"ADatePublicationBulletin"),
    QL_METHODE(ModifierTableauDatePublicationBulletin, u"ATableauRelations", u"ADatePublicationBulletin", u"AOption"),
    QL_METHODE(ModifierPublierBulletin, u"ANumeroRelationPeriodeNotationClasse", u"ABulletinPublie"),
    QL_METHODE(ModifierTableauPublierBulletin, u"ATableauRelations", u"ABulletinPublie", u"AOption"),
    QL_METHODE(ModifierDateReleve, u"ANumeroRelationPeriodeNotationClasse", u"ADatePublicationReleve"),
    QL_METHODE(ModifierTableauDatePublicationReleve, u"ATableauRelations", u"ADatePublicationReleve", u"AOption"),
    QL_METHODE(ModifierPublierReleve, u"ANumeroRelationPeriodeNotationClasse", u"ARelevePublie"),
    QL_METHODE(ModifierTableauPublierReleve, u"ATableauRelations", u"ARelevePublie", u"AOption"),
    QL_METHODE(ModifierDateConseilClasse, u"ANumeroClasse", u"ADateConseil", u"ANumeroPeriodeNotation",
               u"ADateClotureVS"),
    QL_METHODE(Supprimer, u"ANumeroRelationPeriodeNotationClasse"))

IPtr<IServiceRelationPeriodeNotationClasse> GetServiceRelationPeriodeNotationClasse(
    const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationPeriodeNotationClasse>(ARegistre);
}

}  // namespace ql
