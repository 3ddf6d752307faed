#include "print/definitions/ImplDefinitionImpressionClientVD.h"

#include "foundation/core/DictionnaireExtensions.h"
#include "print/frame/VerImpCompteur.h"
#include "print/frame/VerImpInfosCreationService.h"

namespace ql {

namespace ImplDefinitionImpressionClientVD {
// The property keys of the program's print dialogs, in their order ("impGraphesResultatsHistoMoyennes "
// keeps its final blank: the dialog uses it so).
inline constexpr const char16_t* Cles[] = {
    u"impListeMatiere", u"impListeProfesseur", u"impFicheProfesseur", u"impListeBasesProf",
    u"impListeAbsenceProf", u"impStatAbsenceProf", u"impCahierTexteProfesseur",
    u"impProfesseurListeElevesParCours", u"impEmploiDuTemps", u"impEmploiDuTempsClasse",
    u"impEmploiDuTempsGroupe", u"impEmploiDuTempsEleve", u"impListeClasse", u"impCahierTexteClasse",
    u"impListeGroupe", u"impCahierTexteGroupe", u"impTrombinoscopeEleve", u"impTrombinoscopeProf",
    u"impTrombiProfParMatiere", u"impTrombiPersonnel", u"impDocumentsEleve", u"impDocumentsClasse",
    u"impListeEleve", u"impFicheEleve", u"impRessourceEleveIdentVS", u"impEleveAbsenceRetardCumul",
    u"impInfosEleveInfirmerie", u"impInfosDossier", u"impListeResponsable", u"impListePersonnel",
    u"impFichePersonnel", u"impListeInspecteur", u"impFicheInspecteur", u"impProfilClasseParClasse",
    u"impRecapPunitionSanctionClasse", u"impRecapAbsenceParClasse", u"impRecapVieScolaireClasse",
    u"impSessionDeStage", u"impChoix_Entreprise", u"impListeEntreprise", u"impFicheEntreprise",
    u"impListeOffresDeStage", u"impEntrepriseListeStagiaire", u"impFicheMaitreDeStage",
    u"impDonneeMaitreDeStage", u"impFicheProfReferent", u"impProfReferentListeStagiaire",
    u"impChoix_Stagiaire", u"impListeStagiaire", u"impFicheStage", u"impMiniFicheStage",
    u"impNotesSaisieParMatiere", u"impNotesSaisieParProfesseur", u"impNotesSaisieParClasse",
    u"impNotesSaisieParGroupe", u"impNotesSaisieParClasseEtGroupe", u"impAppreciationReleve",
    u"impReleveNote_2", u"impNotesListeDesDevoirs", u"impGrilleFrancais", u"impGrilleLVE", u"impGrilleMaths",
    u"impGrilleComm", u"impGrilleHuman", u"impGrilleCivic", u"impGrilleAuto", u"impGrillePerso",
    u"impListeEvaluation", u"impSaisieEvaluation", u"impHistoEvaluation", u"impCompetenceFrancais",
    u"impCompetenceLVE", u"impCompetenceMaths", u"impCompetenceComm", u"impCompetenceHuman",
    u"impCompetenceCivic", u"impCompetenceAuto", u"impCompetencePersonnalise", u"impToutesLesCompetence",
    u"impBilanFrancais", u"impBilanLVE", u"impBilanMaths", u"impBilanComm", u"impBilanHuman",
    u"impBilanCivic", u"impBilanAuto", u"impBilanPerso", u"impSaisieB2i", u"impChoix_Competence",
    u"ImpAttestationAPER", u"ImpAttestationASSR1", u"ImpAttestationASSR2", u"ImpAttestationAPS",
    u"ImpAttestationPSC1", u"ImpAttestationB2IE", u"ImpAttestationB2IC", u"ImpAttestationB2IL",
    u"impAttestationCompetenceCom1", u"impAttestationCompetencePerso", u"impRecapCompetenceCom1",
    u"impRecapCompetencePerso", u"impbul", u"impBulletinsVerification", u"impAppreciationBulletins",
    u"impAppPiedBulletin", u"impResultatProfesseurMoyenne", u"impResultatClasseMoyenne",
    u"impChoix_BilanAnnuel", u"impBilanAnnuel", u"impRecapAppreciations", u"impAppreciationBulletin",
    u"impResultatSuiviAnHistorique", u"impResultatSuiviAnTableau", u"impResultatSuiviAnTableauAncienEleve",
    u"impResultatSuiviAnTableauClasse", u"impResultatSuiviAnTableauMatiere",
    u"impResultatSuiviAnTableauProf", u"impProfilClasse", u"impResultatGroupeMoyenne",
    u"impResultatSimulations", u"impResultatSurmark", u"impResultatBrevetProf", u"impResultatBrevet",
    u"impResultatBrevetRecap", u"impOrientationSaisieOrientation", u"impOrientationSaisieRecap",
    u"impMoyenneOrientation", u"impGraphesResultatsHistoMoyennesProf", u"impGraphesResultatsHistoMoyennes ",
    u"impGraphesResultatsHistoAraignee", u"impGraphesResultatsHistoEcart",
    u"impGraphesResultatsHistoEvolution", u"impLivretScolaire", u"impAbsencesFeuilleAppel",
    u"impAbsenceSaisieListe", u"impAbsenceSaisieCoursSansAppel", u"impRecapRepasAbsRet",
    u"impRecapListeAbsRet", u"impRecapTableauAbsRet", u"impListeSuivisParEleve", u"impRecapAbsRetListe",
    u"impListeSuivisNonRegles", u"impStatFiliereAbs", u"impStatAbsenceMotif", u"impStatAbsenceClasse",
    u"impStatAbsenceEtablissement", u"impStatRetardMotif", u"impStatRetardClasse", u"impListeDispence",
    u"impGestionDemiPension", u"impSaisieAbsenceRepas", u"impGrapheDemiPension", u"impChoix_TableauDeBord",
    u"impTableauDeBordCPE", u"impDetailInfos", u"impServiceMatiere", u"impServiceProfesseur",
    u"impServiceClasse", u"impServiceGroupe", u"impServiceEleve", u"impSaisiePunitionPunition",
    u"impSaisiePunitionSanction", u"impRecapPunitionSanction", u"impSanctionsPunitionsListe",
    u"impSanctionsPunitionsListeProgramme", u"impSanctionsSanctionsListe", u"impStatPunition",
    u"impStatSanction", u"impStatSanctionPunitionProf", u"impLettresEnvoyees", u"impSMSEnvoyes",
    u"impStatEtablissement", u"impOrientationStatistique", u"impStatMoyenneOrientation",
    u"impOrientationStatEtablissement", u"impGraphesInternet", u"impStatCompetence",
    u"impListeInformationsDiverses", u"impInternetMenus", u"impCahierDeTexteRecapitulatif",
    u"impCahierDeTexteRecapitulatifChargeTravail", u"impCahierDeTexteRecapitulatifTravailParProf",
    u"impCahierDeTexteSaisieParClasse", u"impCahierDeTexteSaisieParProf", u"impProgression",
    u"impEditionDesAppreciations", u"impImportNouveauxElevesGEP", u"impMotDePasseQuillaryEtNet",
    u"impMotDePasseResponsable", u"impMotDePasseEleve", u"impEtiquettes", u"expICAL", u"impDocumentsEleveIF",
    u"impPassagesEleveIF", u"impGraphesHistogrammesIF", u"impGraphesCamembertsIF", u"MailDivers"};
inline constexpr const char16_t* SMailAssistance = u"MailAssistance";
}  // namespace ImplDefinitionImpressionClientVD

void TDefinitionImpressionClient::DeclarerCles() {
  for (const char16_t* cle : ImplDefinitionImpressionClientVD::Cles) DeclarerCle(cle);
}

bool TDefinitionImpressionClient::ImprimerSpecial(const String& ANom, TObject* AAppelant) {
  if (ANom != ImplDefinitionImpressionClientVD::SMailAssistance && !ImprimanteDisponible()) return false;
  if (ANom == u"InfosCreationService") return TImpressionInfosCreationService::Imprimer();
  if (ANom == u"ImpressionCompteur") return TImpressionCompteur::Lancer();
  // The support mail needs the e-mail layer, not built here: nothing answers.
  return false;
}

namespace ImplDefinitionImpressionClientVD {

void Initialiser() {
  IPtr<IDefinitionImpressionKel> service(Construire<TDefinitionImpressionClient>());
  TSingletonDictionnaireExtensions::AjouterExtension({IDefinitionImpression::IID, IDefinitionImpressionKel::IID},
                                                     service.get());
}

void Finaliser() {
  if (!TSingletonDictionnaireExtensions::Existe()) return;
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpression::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDefinitionImpressionKel::IID);
}

}  // namespace ImplDefinitionImpressionClientVD

}  // namespace ql
