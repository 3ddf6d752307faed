#include "database/services/ServiceKel_RelationMatiereEleve.h"

#include "database/services/ServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceRelationMatiereEleve,
    QL_METHODE(CreerSurModele, u"ARelationMatiereEleve", u"out ANumeroCree"),
    QL_METHODE(Creer, u"ANumeroMatiere", u"ANumeroEleve", u"AOrdre", u"AGenreAnnee", u"AModaliteDElection",
               u"out ANumeroCree"),
    QL_METHODE(ModifierMatiere, u"ANumeroRelationMatiereEleve", u"ANumeroMatiere", u"AModaliteDElection"),
    QL_METHODE(ModifierMatiereTableau, u"ATableauRelationsMatiereEleve", u"ANumeroMatiere", u"AModaliteDElection",
               u"AOption"),
    QL_METHODE(ModifierOrdre, u"ANumeroRelationMatiereEleve", u"AOrdre"),
    QL_METHODE(ModifierOrdreTableau, u"ATableauRelationsMatiereEleve", u"AOrdre", u"AOption"),
    QL_METHODE(ModifierGenreAnnee, u"ANumeroRelationMatiereEleve", u"AGenreAnnee"),
    QL_METHODE(ModifierGenreAnneeTableau, u"ATableauRelationsMatiereEleve", u"AGenreAnnee", u"AOption"),
    QL_METHODE(CreerDepuisTableauEleves, u"ANumeroMatiere", u"ATableauEleves", u"AOrdre", u"AGenreAnnee",
               u"AModaliteDElection", u"out ARelationsCrees", u"AOption"),
    QL_METHODE(Supprimer, u"ANumeroRelationMatiereEleve"),
    QL_METHODE(SupprimerTableau, u"ATableauRelationsMatiereEleve", u"AOption"),
    QL_METHODE(AjouterMatiereALEleveVD, u"ANumeroMatiere", u"ANumeroEleve", u"AOrdre", u"AGenreAnnee",
               u"AReInitOptions", u"AModaliteDElection", u"out ANumeroCree"),
    QL_METHODE(AjouterMatiereALEleveTYM, u"ANumeroMatiere", u"ANumeroEleve", u"AOrdre", u"AGenreAnnee",
               u"AModaliteDElection", u"out ANumeroCree"))

IPtr<IServiceRelationMatiereEleve> GetServiceRelationMatiereEleve(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceRelationMatiereEleve>(ARegistre);
}

}  // namespace ql
