#include "database/services/ServiceKel_ParametresConfiguration.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresConfiguration,
    QL_METHODE(ModifierGestionParEleves, u"AGestionParEleves"),
    QL_METHODE(ModifierGenreAffichageEtRangRessourceEleve, u"AGenreAffichageRessourceEleve", u"ARangRessourceEleve"),
    QL_METHODE(ModifierAffichageRessourceEleve, u"AGenreAffichageRessourceEleve"),
    QL_METHODE(ModifierRangRessourceEleve, u"ARangRessourceEleve"),
    QL_METHODE(ModifierAfficherSequences, u"AAfficherSequences"),
    QL_METHODE(ModifierDisciplineProfesseurAffichee, u"ADisciplineProfesseurAffichee"),
    QL_METHODE(ModifierCommentaireBase, u"ACommentaireBase"),
    QL_METHODE(ModifierFichierRacineHTML, u"AFichierRacineHTML"),
    QL_METHODE(ModifierClotureAutomatiqueSemaines, u"AClotureAutomatique"),
    QL_METHODE(ModifierDomaineVerrouillageSemaines, u"ADomaineVerrouillage"),
    QL_METHODE(MAJSemainesClotureesSiClotureAutomatique),
    QL_METHODE(ModifierNomFichierDOS, u"ANomFichierDOS"),
    QL_METHODE(ModifierCompresserFichierDeNotes, u"ACompresserFichierDeNotes"),
    QL_METHODE(ModifierGestionFilieres, u"AGestionFilieres"),
    QL_METHODE(ModifierTailleMaxDocJointEtablissement, u"ATailleMaxDocJointEtablissement"),
    QL_METHODE(ModifierDateFinSuspensionImport, u"ADateFin"),
    QL_METHODE(ModifierCreneauxSuspensionImport, u"ANumeroCreneau", u"AActive", u"AHeureDebut", u"AHeureFin"),
    QL_METHODE(IncrementerNumeroCourrier),
    QL_METHODE(ModifierGestionEntrepriseActive, u"AGestionEntrepriseActive"),
    QL_METHODE(ModifierGestionENTActive, u"AGestionENTActive"),
    QL_METHODE(ModifierGestionAppelsNonFaits, u"AGestionAppelsNonFaits"),
    QL_METHODE(ModifierActivationParGenreRepas, u"AActivation", u"AGenreRepasEleve"),
    QL_METHODE(ModifierParametresServiceParDefaut, u"AAvecSousServices", u"AAvecMoyennesSousServices",
               u"AAvecMoyenneMatiere", u"AAppreciationParSousService", u"AProfResponsable",
               u"AAfficherProfServiceSansSousServices", u"AAfficherProfServiceMonoEnseignant",
               u"AToutProfSurLigneResponsable", u"AProfSousMatiere", u"AMatiereSousService",
               u"AMatiereProfSurMemeLigne"),
    QL_METHODE(ModifierActivationDeconnexionAutomatique, u"AActivationDeconnexionAutomatique"),
    QL_METHODE(ModifierDelaiDeconnexionAutomatique, u"ADelaiDeconnexionAutomatique"),
    QL_METHODE(ModifierVerrouillerCDTVises, u"AVerrouillerCDTVises"),
    QL_METHODE(ModifierSemainesCalendaires, u"ASemainesCalendaires"),
    QL_METHODE(ModifierGestionB2I, u"AGestionB2I"),
    QL_METHODE(ModifierGestionECTS, u"AGestionECTS"),
    QL_METHODE(ModifierMiseAJourBrevet, u"AMiseAJourBrevet"))

IPtr<IServiceParametresConfiguration> GetServiceParametresConfiguration(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresConfiguration>(ARegistre);
}

}  // namespace ql
