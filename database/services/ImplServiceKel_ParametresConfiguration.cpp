#include "database/services/ImplServiceKel_ParametresConfiguration.h"

#include "database/parameters/OutilsParametres.h"
#include "database/services/ServiceKel_Bulletin.h"
#include "database/services/ServiceKel_Service.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "platform/rtl/MessagesExceptions.h"
#include "tables/tables/TableKel_Bulletin.h"

namespace ql {

void TServiceParametresConfiguration::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresConfiguration::IID,
                   TProxyAutoServiceInvocable::Creer<IServiceParametresConfiguration>(), TypeDeClient::Ordinaire);
}

TParametresConfiguration& TServiceParametresConfiguration::Parametres() const {
  return TServiceKelvra::Parametres(GetBaseKel()->ParametresConfiguration);
}

void TServiceParametresConfiguration::ModifierGestionParEleves(bool AGestionParEleves) {
  Parametres().SetGestionParEleves(AGestionParEleves);
}

void TServiceParametresConfiguration::ModifierGenreAffichageEtRangRessourceEleve(
    TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve, Integer ARangRessourceEleve) {
  Parametres().SetGenreAffichageEtRangRessourceEleve(OutilsParametres::EnumVerifiee(AGenreAffichageRessourceEleve),
                                                     ARangRessourceEleve);
}

void TServiceParametresConfiguration::ModifierAffichageRessourceEleve(
    TypeGenreAffichageRessourceEleve AGenreAffichageRessourceEleve) {
  Parametres().SetAffichageRessourceEleve(OutilsParametres::EnumVerifiee(AGenreAffichageRessourceEleve));
}

void TServiceParametresConfiguration::ModifierRangRessourceEleve(Integer ARangRessourceEleve) {
  Parametres().SetRangRessourceEleve(ARangRessourceEleve);
}

void TServiceParametresConfiguration::ModifierAfficherSequences(bool AAfficherSequences) {
  Parametres().SetAfficherSequences(AAfficherSequences);
}

void TServiceParametresConfiguration::ModifierDisciplineProfesseurAffichee(bool ADisciplineProfesseurAffichee) {
  Parametres().SetDisciplineProfesseurAffichee(ADisciplineProfesseurAffichee);
}

void TServiceParametresConfiguration::ModifierCommentaireBase(const String& ACommentaireBase) {
  Parametres().SetCommentaireBase(ACommentaireBase);
}

void TServiceParametresConfiguration::ModifierFichierRacineHTML(const String& AFichierRacineHTML) {
  Parametres().SetFichierRacineHTML(AFichierRacineHTML);
}

void TServiceParametresConfiguration::ModifierClotureAutomatiqueSemaines(bool AClotureAutomatique) {
  Parametres().SetVerrouillageSemaines(Parametres().GetDomaineVerrouillage(), AClotureAutomatique);
  Parametres().MAJSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaineVerrouillage) {
  Parametres().SetVerrouillageSemaines(TypeDomaine::DepuisBits(ADomaineVerrouillage.BitsMasques()),
                                       Parametres().GetClotureAutomatique());
}

void TServiceParametresConfiguration::MAJSemainesClotureesSiClotureAutomatique() {
  Parametres().MAJSemainesClotureesSiClotureAutomatique();
}

void TServiceParametresConfiguration::ModifierNomFichierDOS(bool ANomFichierDOS) { Parametres().SetNomFichierDOS(ANomFichierDOS); }

void TServiceParametresConfiguration::ModifierCompresserFichierDeNotes(bool ACompresserFichierDeNotes) {
  Parametres().SetCompresserFichierDeNotes(ACompresserFichierDeNotes);
}

void TServiceParametresConfiguration::ModifierGestionFilieres(bool AGestionFilieres) {
  Parametres().SetGestionFilieres(AGestionFilieres);
}

void TServiceParametresConfiguration::ModifierTailleMaxDocJointEtablissement(Integer ATailleMaxDocJointEtablissement) {
  Parametres().SetTailleMaxDocJointEtablissement(ATailleMaxDocJointEtablissement);
}

void TServiceParametresConfiguration::ModifierDateFinSuspensionImport(TDateTime ADateFin) {
  TypeSuspensionImport suspension = Parametres().GetSuspensionImport();
  suspension.DateFin = ADateFin;
  Parametres().SetSuspensionImport(suspension);
}

void TServiceParametresConfiguration::ModifierCreneauxSuspensionImport(Cardinal ANumeroCreneau, bool AActive,
                                                                       TDateTime AHeureDebut, TDateTime AHeureFin) {
  TypeSuspensionImport suspension = Parametres().GetSuspensionImport();
  TypeCreneauSuspensionImport& creneau = suspension.Creneaux[OutilsParametres::IndiceVerifie(ANumeroCreneau, 1, 2) - 1];
  creneau.Active = AActive;
  creneau.HeureDebut = AHeureDebut;
  creneau.HeureFin = AHeureFin;
  Parametres().SetSuspensionImport(suspension);
}

void TServiceParametresConfiguration::IncrementerNumeroCourrier() {
  Parametres().SetNumeroCourrier(Parametres().GetNumeroCourrier() + 1);
}

void TServiceParametresConfiguration::ModifierGestionEntrepriseActive(bool AGestionEntrepriseActive) {
  Parametres().SetGestionEntrepriseActive(AGestionEntrepriseActive);
}

void TServiceParametresConfiguration::ModifierGestionENTActive(bool AGestionENTActive) {
  Parametres().SetGestionENTActive(AGestionENTActive);
}

void TServiceParametresConfiguration::ModifierGestionAppelsNonFaits(bool AGestionAppelsNonFaits) {
  Parametres().SetGestionAppelsNonFaits(AGestionAppelsNonFaits);
}

void TServiceParametresConfiguration::ModifierActivationParGenreRepas(bool AActivation,
                                                                      TypeGenreRepasEleve AGenreRepasEleve) {
  const TypeGenreRepasEleve genre = OutilsParametres::EnumVerifiee(AGenreRepasEleve);
  bool midi = Parametres().GetActivationRepas(TypeGenreRepasEleve::RepasMidi);
  bool soir = Parametres().GetActivationRepas(TypeGenreRepasEleve::RepasSoir);
  (genre == TypeGenreRepasEleve::RepasMidi ? midi : soir) = AActivation;
  Parametres().SetActivationParGenreRepas(midi, soir);
}

void TServiceParametresConfiguration::ModifierParametresServiceParDefaut(
    bool AAvecSousServices, bool AAvecMoyennesSousServices, bool AAvecMoyenneMatiere, bool AAppreciationParSousService,
    bool AProfResponsable, bool AAfficherProfServiceSansSousServices, bool AAfficherProfServiceMonoEnseignant,
    bool AToutProfSurLigneResponsable, bool AProfSousMatiere, bool AMatiereSousService, bool AMatiereProfSurMemeLigne) {
  Parametres().SetParametresServiceParDefaut(TypeParametresServiceParDefaut{
      AAvecSousServices, AAvecMoyennesSousServices, AAvecMoyenneMatiere, AAppreciationParSousService, AProfResponsable,
      AAfficherProfServiceSansSousServices, AAfficherProfServiceMonoEnseignant, AToutProfSurLigneResponsable,
      AProfSousMatiere, AMatiereSousService, AMatiereProfSurMemeLigne});
  ServiceRequis<IServiceService>()->ModifierParametrageParDefautDesNonPersonnalises();
}

void TServiceParametresConfiguration::ModifierActivationDeconnexionAutomatique(bool AActivationDeconnexionAutomatique) {
  Parametres().SetDeconnexionAutomatique(AActivationDeconnexionAutomatique,
                                         Parametres().GetDelaiDeconnexionAutomatique());
}

void TServiceParametresConfiguration::ModifierDelaiDeconnexionAutomatique(Cardinal ADelaiDeconnexionAutomatique) {
  Parametres().SetDeconnexionAutomatique(Parametres().GetActivationDeconnexionAutomatique(),
                                         ADelaiDeconnexionAutomatique);
}

void TServiceParametresConfiguration::ModifierVerrouillerCDTVises(bool AVerrouillerCDTVises) {
  Parametres().SetVerrouillerCDTVises(AVerrouillerCDTVises);
}

void TServiceParametresConfiguration::ModifierSemainesCalendaires(bool ASemainesCalendaires) {
  Parametres().SetSemainesCalendaires(ASemainesCalendaires);
}

void TServiceParametresConfiguration::ModifierGestionB2I(bool AGestionB2I) { Parametres().SetGestionB2I(AGestionB2I); }

void TServiceParametresConfiguration::ModifierGestionECTS(bool AGestionECTS) {
  // The flag and the models change together or not at all.
  TGardeTransaction transaction(*this);
  Parametres().SetGestionECTS(AGestionECTS);
  auto* bulletins = static_cast<TXiBulletin*>(GetBaseKel()->GetTableHeritee(TXiBulletin::ClassInfo()));
  if (!AGestionECTS && bulletins)
    for (Cardinal numero : bulletins->ListeNumerosArticles()) {
      TypeBulletin bulletin;
      if (!bulletins->Lire(numero, bulletin) || !bulletin.AfficherECTS) continue;
      bulletin.AfficherECTS = false;
      ServiceRequis<IServiceBulletin>()->Modifier(numero, bulletin);
    }
  transaction.Valider();
}

void TServiceParametresConfiguration::ModifierMiseAJourBrevet(bool AMiseAJourBrevet) {
  Parametres().SetMiseAJourBrevet(AMiseAJourBrevet);
}

}  // namespace ql
