// Who is connected to the current base, and what the connected user may see and do: the
// connected teacher, the principal-teacher flag, the rights of the users-base group of a login,
// the teachers' authorisation profiles, the access mode and the current consultation profile.
// Every predicate reads its inputs once into a plain state and applies its rule to it.
#pragma once

#include <array>
#include <bitset>

#include "database/base/Type_GenreAutorisation.h"
#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/DateTime.h"

namespace ql {

class ISourceUtilisateurConnecte;
struct TypeDroitsModeConsultation;

// The decoded rights: one flag per bit 0 to 255, and the two week counts.
struct TypeDroitsUtilisateur {
  std::bitset<256> Droits;
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  bool Droit(Integer ABit) const { return ABit >= 0 && ABit < 256 && Droits.test(std::size_t(ABit)); }
};

namespace VerUtilisateurConnecte {

// --- Seams ---
// The connected-user manager's answers (not owned; nil: nobody logged in, Modification access).
void DefinirSource(ISourceUtilisateurConnecte* ASource);
ISourceUtilisateurConnecte* Source();
// The consultation profile a consultation password selected (24 bytes; every flag set until one
// is chosen: a connection in Modification access sees everything its rights allow).
void DefinirProfilConsultationCourant(const TypeDroitsModeConsultation& AProfil);
void DefinirProfilConsultationCourant(const std::array<Byte, 24>& AProfil);
const std::array<Byte, 24>& ProfilConsultationCourant();
// The base's school-life flag (the properties' value "VS"), read in Consultation access.
void DefinirVieScolaireDeLaBase(bool AValeur);
// Back to the state of a program that has just loaded (number 0, nothing set).
void Reinitialiser();

// --- Rights sets ---
using TEnsembleDroits = std::bitset<256>;
const TEnsembleDroits& EnsembleComplet();    // 1-108, 140-176
const TEnsembleDroits& EnsembleRestreint();  // 140-176, 220-235
const TEnsembleDroits& TousLesDroits();      // 1-255
// Bit n is bit n mod 8 of byte n div 8 of the first 32 bytes; missing bytes read as 0.
TEnsembleDroits DroitsEnEnsemble(const std::vector<Byte>& ADroits);
// Decodes a set for the current base (the week counts capped by the school year's weeks).
TypeDroitsUtilisateur DecoderDroits(const TEnsembleDroits& AEnsemble);
void LireDroitsUtilisateurConnecte(TypeDroitsUtilisateur& ADroits);
Cardinal NombreDeSemainesAvant();
Cardinal NombreDeSemainesApres();

// --- State ---
Cardinal GetNumeroUtilisateurConnecte();
void SetNumeroUtilisateurConnecte(Cardinal ANumero);
Cardinal GetIdentUtilisateurConnecte();
void SetIdentUtilisateurConnecte(Cardinal AIdent);
Cardinal GetNumeroPersonnelConnecte();
bool EstProfesseurPrincipalConnecte();
void SetEstProfesseurPrincipalConnecte(bool AValeur);
void ActualiserProfesseurPrincipalConnecte(bool AUtiliserConnecte, Cardinal ANumeroProfesseur);
// Whether the teacher is first or second principal teacher of at least one class.
bool EstProfesseurPrincipal(Cardinal ANumeroProfesseur);
// The owner teacher of the current base (the teacher bearing the properties' owner identifier);
// 1 while the current base is not loaded.
Cardinal NumeroProprietaire();
bool BaseCouranteChargee();
bool ModeConsultation();

// --- Identity ---
bool UnProfesseurEstConnecte();
bool UnPersonnelEstConnecte();
bool AucunUtilisateurConnecte();
bool LUtilisateurEstLeProprietaire();
bool EstProprietaireDuFichier();
bool LUtilisateurNEstPasLeProprietaire();
bool LUtilisateurEstLeProprietaireSansPersonnel();
bool UnAutreProfesseurEstConnecte();
bool LUtilisateurPeutModifierLesResponsables();
bool LUtilisateurPeutModifierLesInspecteurs();

// --- Users-base groups ---
bool LeGroupeConnecteEstCPE();
bool LeGroupeConnecteEstInfirmier();
bool LeGroupeConnecteEstConseilDeClasse();
TypeGenreAutorisation AutorisationsDuGroupeConnecte();
bool LeGroupeConnectePeutCreerDesPunitions();
bool LeProfesseurPeutCreerDesMotifsDePunition();

// --- Teachers' authorisation profiles ---
bool ProfesseurPeutCreerSousService(Cardinal N);
bool ProfesseurAccedeAuxServicesDesAutresProfesseurs(Cardinal N, bool AInternet);
bool ProfesseurPeutModifierLesAppreciationsDesAutres(Cardinal N);
bool ProfesseurVoitLesAppreciations(Cardinal N, bool AInternet);
bool ProfesseurPeutSaisirLAppreciationGenerale(Cardinal N);
bool ProfesseurPrincipalPeutImprimerLesBulletins(Cardinal N);
bool ProfesseurPrincipalPeutModifierLaMaquetteDuReleve(Cardinal N);
bool ProfesseurPrincipalAccedeAuModeConseilDeClasse(Cardinal N);
bool ProfesseurAccedeAToutesLesAbsences(Cardinal N);
bool ProfesseurPeutCreerMotifPunition(Cardinal N);
bool ProfesseurPeutSaisirAbsenceHorsDeSesCours(Cardinal N);
bool ProfesseurPeutOuvrirUneAbsence(Cardinal N);
bool ProfesseurPeutModifierLeCoefficientGeneral(Cardinal N);
bool ProfesseurAccedeAuxOrientations(Cardinal N);
bool ProfesseurAccedeAuxOrientationsSansPrincipal(Cardinal N);
bool ProfesseurPeutSaisirLesOrientations(Cardinal N);
bool ProfesseurPeutSaisirLOrientationDeLEleveCourant(Cardinal N);
bool ProfesseurPeutSaisirLOrientationDeLEleve(Cardinal N, Cardinal AIdentEleve);
bool ProfesseurPeutImporterSesFichiers(Cardinal N);
bool ProfesseurAccedeALHistorique(Cardinal N);
bool ProfesseurPeutSaisirLesNotesConnecte(Integer AGenre);
bool ProfesseurPeutSaisirLesNotes(Cardinal N, Integer AGenre);
bool ProfesseurAccedeALAssistantDeSaisie(Cardinal N);
bool ProfesseurAccedeAuCorrecteur(Cardinal N, Integer AGenre);
bool ProfesseurPeutModifierLaFicheService(Cardinal N);
bool ProfesseurAccedeAuxBulletinsEtReleves(Cardinal N);
bool ProfesseurAccedeAuxFichesEleves(Cardinal N);
bool ProfesseurAccedeALaVieScolaire(Cardinal N);
bool ProfesseurAccedeAuSuiviPluriannuel(Cardinal N);
bool ProfesseurAccedeALaSaisieParClasse(Cardinal N);
void StrLibelleAutorisation(Cardinal ANumero, String& AResultat);
void StrLibelleAutorisationCourante(String& AResultat);
bool LeProfesseurConnectePeutSaisirLesNotes();
bool LeProfesseurPeutSaisirLesNotes(Cardinal N);
bool ProfesseurAccedeAuCorrecteurQuillary(Cardinal N);
// The class of the pupil whose membership ends latest within the school year has teacher N as
// first or second principal teacher.
bool EstProfesseurPrincipalDeLEleve(Cardinal N, Cardinal AEleve);
bool EstProfesseurPrincipalDeLEleveCourant(Cardinal N);

// --- Rights predicates ---
bool LUtilisateurAccedeALaVieScolaire();
bool LUtilisateurPeutSaisirLesDossiers();
bool LUtilisateurAccedeAuxAutorisationsProfesseurs();
bool LUtilisateurPeutModifierLesAutorisationsProfesseurs();
bool LUtilisateurPeutModifierLesAutorisationsPersonnels();
bool LeProfesseurPrincipalConnectePeutImprimerLesBulletins();
bool LUtilisateurAccedeAuxServices();
bool LUtilisateurPeutModifierLesServices();
bool LUtilisateurPeutSupprimerDesServices();
bool LUtilisateurAccedeAuxNotes();
bool LUtilisateurAccedeALaSaisieParProfesseur();
bool LUtilisateurAccedeALaSaisieParClasse();
bool LUtilisateurAccedeALaSaisieParGroupe();
bool LUtilisateurAccedeAuxReleves();
bool LUtilisateurPeutSaisirLesAppreciationsDesReleves();
bool LUtilisateurPeutImprimerLesReleves();
bool LUtilisateurPeutDefinirLaMaquetteDuReleve();
bool LUtilisateurPeutSaisirLesNotes();
bool LUtilisateurAccedeAuxResultats();
bool LUtilisateurAccedeAuxResultatsDeLaClasse();
bool LUtilisateurVoitLesSimulations();
bool ResultatsParProfesseurVisible();
bool ResultatsParGroupeVisible();
bool LUtilisateurAccedeAuxSimulations();
bool LUtilisateurPeutEditerLesSimulations();
bool LUtilisateurAccedeAuSuiviPluriannuel();
bool LUtilisateurPeutSaisirLeBrevet();
bool LUtilisateurPeutDefinirLesSimulations();
bool LeProfesseurVoitLesResultatsDeLaClasse(Cardinal AProfesseur, Cardinal AClasse);
bool LUtilisateurAccedeAuxMaquettesDeBulletin();
bool LUtilisateurAccedeAuxAppreciationsDesBulletins();
bool LUtilisateurAccedeAuxAppreciationsDePiedDeBulletin();
bool LUtilisateurAccedeALaVerificationDesBulletins();
bool LUtilisateurPeutImprimerLesBulletins();
bool LUtilisateurPeutUtiliserLAssistantDeSaisie();
// The user may use the assistant and it is switched on for the current base.
bool AssistantSaisieActifPourLaBase();
bool LUtilisateurPeutSaisirLAppreciationGenerale();
bool LUtilisateurPeutSaisirLAppreciationGeneraleDeLEleve(Cardinal AEleve);
bool LUtilisateurPeutSaisirLAppreciationGeneraleDeLaClasse(Cardinal AClasse);
bool LUtilisateurPeutSaisirLAppreciationGeneraleDeLEleveCourant();
bool LUtilisateurPeutSaisirLAppreciationGeneraleDuConseil();
bool LUtilisateurPeutSaisirLAppreciationDuService(Cardinal AService, Cardinal AEleve);
bool LUtilisateurPeutSaisirLAppreciationDuServiceCourant();
bool LUtilisateurPeutSaisirLAppreciationDuServiceDeLaClasse();
bool LUtilisateurPeutSaisirLAppreciationDuServiceDeLaClasseNumero(Cardinal AClasse);
bool LUtilisateurPeutSaisirUneAppreciationDesClasses(TOpenArray<Cardinal> AClasses);
// AGenre 2: the classes of the array; 1: the classes of each group between the dates; else false.
bool LUtilisateurPeutSaisirUneAppreciationDesRessources(Integer AGenre, TOpenArray<Cardinal> ARessources,
                                                        TDateTime ADebut, TDateTime AFin);
// The internship appreciation of a teacher-internship relation.
bool LUtilisateurPeutSaisirLAppreciationDeStage(Cardinal ARelation);
bool LUtilisateurPeutSaisirLesAppreciationsAnnuelles();
bool LUtilisateurPeutSaisirLAppreciationDuReleve();
bool LUtilisateurPeutSaisirLAppreciationDuReleveDuService(Cardinal AService);
bool LUtilisateurPeutSaisirLAppreciationDuBrevet();
bool LUtilisateurPeutSaisirLAppreciationGeneraleDuBrevet();
bool LUtilisateurPeutSaisirLesECTS(Cardinal AService);
bool LUtilisateurAccedeAuxAbsences();
bool ConsultationSurToutelAnnee();
bool ConsultationLimiteeDansLeTemps();
bool LUtilisateurPeutModifierLesOptionsDeLaGrille();
bool LUtilisateurPeutSaisirLesAbsences();
bool LUtilisateurPeutSaisirLesAbsencesRepas();
bool LUtilisateurPeutSaisirLesAbsencesInternat();
bool LUtilisateurPeutModifierLesMotifsDAbsence();
bool LUtilisateurPeutModifierLesConventions();
bool PreferencesPaysDroit1();
bool PreferencesPaysDroit2();
bool PreferencesPaysDroit3();
bool OngletPreferencesPaysVisible();
bool LUtilisateurPeutEnvoyerDesSMS();
bool LUtilisateurAccedeAuParametrageDesOrientations();
bool LUtilisateurPeutImporterLesOrientations();
bool LUtilisateurPeutSaisirLesOrientations();
bool LUtilisateurPeutParametrerLesOrientations();
bool LUtilisateurAccedeAuxFichiersDeNotesDesProfesseurs();
bool LUtilisateurPeutUtiliserLeCorrecteur();
bool LeProfesseurPrincipalConnecteAccedeAuModeConseilDeClasse();
bool ConseilDeClasseBulletinVisible();
bool ConseilPeutSaisirLAppreciationGenerale();
bool ConseilPeutSaisirLAppreciationGeneraleDeLEleve(Cardinal AEleve);
bool ConseilPeutSaisirLAppreciationGeneraleDeLaClasse(Cardinal AClasse);
bool ConseilPeutSaisirLesAppreciationsDesProfesseurs();
bool ConseilPeutSaisirLesAppreciationsDesProfesseursDeLaClasse();
bool ConseilDeClasseReleveVisible();
bool ConseilDeClasseCompetencesVisible();
bool ConseilDeClasseGraphesVisible();
bool ConseilDeClasseSuiviPluriannuelVisible();
bool ConseilDeClasseOrientationsVisible();
bool ConseilDeClasseVieScolaireVisible();
bool ConseilDeClasseCompteRenduVisible();
bool ConseilDeClasseLivretScolaireVisible();
bool ConseilPeutImporterLesOrientations();
bool ConseilPeutSaisirLesOrientations();
bool ConseilPeutSaisirLesDossiers();
bool EmploiDuTempsVisible();
bool EmploiDuTempsVisible1();
bool EmploiDuTempsVisible2();
bool EmploiDuTempsVisible3();
bool EmploiDuTempsVisible4();
bool EmploiDuTempsImprimable();
bool LUtilisateurPeutModifierLeLogo();

// --- Features with a fixed answer in this edition (the screens call each by its own name) ---
constexpr bool FonctionnaliteNonDisponible() { return false; }
constexpr bool FonctionnaliteDisponible() { return true; }
constexpr bool ModificationDesDevoirsDisponible() { return true; }
constexpr bool IdentiteEleveVisible() { return true; }
constexpr bool ResponsablesEleveVisibles() { return true; }
#define QL_FONCTIONNALITE_ABSENTE(Nom) \
  constexpr bool Nom() { return false; }
QL_FONCTIONNALITE_ABSENTE(StagesEleveVisibles)
QL_FONCTIONNALITE_ABSENTE(EmploiDuTempsEleveVisible)
QL_FONCTIONNALITE_ABSENTE(ReleveEleveVisible)
QL_FONCTIONNALITE_ABSENTE(BulletinEleveVisible)
QL_FONCTIONNALITE_ABSENTE(SuiviPluriannuelEleveVisible)
QL_FONCTIONNALITE_ABSENTE(FicheBrevetEleveVisible)
QL_FONCTIONNALITE_ABSENTE(OrientationsEleveVisibles)
QL_FONCTIONNALITE_ABSENTE(AbsencesEleveVisibles)
QL_FONCTIONNALITE_ABSENTE(SanctionsEleveVisibles)
QL_FONCTIONNALITE_ABSENTE(InfirmerieEleveVisible)
QL_FONCTIONNALITE_ABSENTE(CompetencesEleveVisibles)
QL_FONCTIONNALITE_ABSENTE(B2iEleveVisible)
QL_FONCTIONNALITE_ABSENTE(DispensesDisponible)
QL_FONCTIONNALITE_ABSENTE(InfirmerieDisponible)
QL_FONCTIONNALITE_ABSENTE(StageSaisieDisponible)
QL_FONCTIONNALITE_ABSENTE(StageListeDisponible)
QL_FONCTIONNALITE_ABSENTE(StageDetailDisponible)
QL_FONCTIONNALITE_ABSENTE(StageEditionDisponible)
QL_FONCTIONNALITE_ABSENTE(StageEntrepriseDisponible)
QL_FONCTIONNALITE_ABSENTE(StageMaitreDeStageDisponible)
QL_FONCTIONNALITE_ABSENTE(StageTableauDeBordDisponible)
QL_FONCTIONNALITE_ABSENTE(MaitreDeStageIdentiteModifiable)
QL_FONCTIONNALITE_ABSENTE(CreationMotifsDossierDisponible)
QL_FONCTIONNALITE_ABSENTE(CreationMotifsPunitionDisponible)
QL_FONCTIONNALITE_ABSENTE(CreationMotifsSanctionDisponible)
QL_FONCTIONNALITE_ABSENTE(PunitionsDisponibles)
QL_FONCTIONNALITE_ABSENTE(SanctionsDisponibles)
QL_FONCTIONNALITE_ABSENTE(ExclusionsDisponibles)
QL_FONCTIONNALITE_ABSENTE(ExclusionsModifiables)
QL_FONCTIONNALITE_ABSENTE(AutresListesVieScolaireDisponibles)
QL_FONCTIONNALITE_ABSENTE(AutresListesVieScolaireModifiables)
QL_FONCTIONNALITE_ABSENTE(TableauDeBordModifiable)
QL_FONCTIONNALITE_ABSENTE(EnvoiSMSPunitionsDisponible)
QL_FONCTIONNALITE_ABSENTE(ProfesseursFicheModifiable)
QL_FONCTIONNALITE_ABSENTE(ProfesseursListeEtendue)
QL_FONCTIONNALITE_ABSENTE(ProfesseursOngletsEtendus1)
QL_FONCTIONNALITE_ABSENTE(ProfesseursOngletsEtendus2)
QL_FONCTIONNALITE_ABSENTE(ClassesEmploiDuTempsVisible)
QL_FONCTIONNALITE_ABSENTE(GroupesEmploiDuTempsVisible)
QL_FONCTIONNALITE_ABSENTE(ClassesTrombinoscopeProfesseursVisible)
QL_FONCTIONNALITE_ABSENTE(ExtractionSansPhotoDisponible)
QL_FONCTIONNALITE_ABSENTE(PhotosModifiables)
QL_FONCTIONNALITE_ABSENTE(PhotosConseilDeClasseDisponibles)
QL_FONCTIONNALITE_ABSENTE(PersonnelsOngletsVisibles)
QL_FONCTIONNALITE_ABSENTE(PersonnelsListeEtendue)
QL_FONCTIONNALITE_ABSENTE(PersonnelsFicheModifiable)
QL_FONCTIONNALITE_ABSENTE(ImpressionMotsDePasseProfesseursDisponible)
QL_FONCTIONNALITE_ABSENTE(ImpressionMotsDePassePersonnelsDisponible)
QL_FONCTIONNALITE_ABSENTE(ImpressionMotsDePasseElevesDisponible)
QL_FONCTIONNALITE_ABSENTE(EnvoiMotsDePasseProfesseursDisponible)
QL_FONCTIONNALITE_ABSENTE(EnvoiMotsDePassePersonnelsDisponible)
QL_FONCTIONNALITE_ABSENTE(EnvoiMotsDePasseElevesDisponible)
QL_FONCTIONNALITE_ABSENTE(InspecteursDisponibles)
QL_FONCTIONNALITE_ABSENTE(GestionIdentifiantsResponsablesDisponible)
QL_FONCTIONNALITE_ABSENTE(GestionIdentifiantsENTDisponible)
QL_FONCTIONNALITE_ABSENTE(InfosBullesListeElevesDisponibles)
QL_FONCTIONNALITE_ABSENTE(PreferencesOngletVisible)
QL_FONCTIONNALITE_ABSENTE(ChangementDatesAnneeGere)
QL_FONCTIONNALITE_ABSENTE(MenusStagesEtendus)
QL_FONCTIONNALITE_ABSENTE(CompetencesParametrageDisponible1)
QL_FONCTIONNALITE_ABSENTE(CompetencesParametrageDisponible2)
QL_FONCTIONNALITE_ABSENTE(PaliersCompetencesModifiables)
QL_FONCTIONNALITE_ABSENTE(CompetencesEvaluationsModifiables)
QL_FONCTIONNALITE_ABSENTE(CompetencesConseilDisponible)
QL_FONCTIONNALITE_ABSENTE(CompetencesPiliersPersonnalisesDisponibles)
QL_FONCTIONNALITE_ABSENTE(CompetencesValidationDisponible)
QL_FONCTIONNALITE_ABSENTE(CompetencesRecapitulatifModifiable1)
QL_FONCTIONNALITE_ABSENTE(CompetencesRecapitulatifModifiable2)
QL_FONCTIONNALITE_ABSENTE(CompetencesRecapEleveModifiable)
QL_FONCTIONNALITE_ABSENTE(CompetencesConseilPilierPersoVisible)
QL_FONCTIONNALITE_ABSENTE(TableClasseCompetencesVisible)
QL_FONCTIONNALITE_ABSENTE(B2iModifiable)
QL_FONCTIONNALITE_ABSENTE(NiveauA2Modifiable)
QL_FONCTIONNALITE_ABSENTE(ClasseFrameModifiable)
QL_FONCTIONNALITE_ABSENTE(SurmarkVisible)
QL_FONCTIONNALITE_ABSENTE(LivretScolaireDisponible)
QL_FONCTIONNALITE_ABSENTE(LivretScolaireFicheDisponible)
QL_FONCTIONNALITE_ABSENTE(OptionsAbsencesDisponibles)
QL_FONCTIONNALITE_ABSENTE(ImportBaseGEPOption1)
QL_FONCTIONNALITE_ABSENTE(ImportBaseGEPOption2)
QL_FONCTIONNALITE_ABSENTE(EchangeDeBaseAvecCahierDeTextes)
QL_FONCTIONNALITE_ABSENTE(ImportBaseAvecEtudiants)
QL_FONCTIONNALITE_ABSENTE(ListeProfesseursAvecFichiers)
#undef QL_FONCTIONNALITE_ABSENTE
// M and InspecteursDisponibles: false in this edition.
bool ImpressionMotsDePasseInspecteursDisponible();
bool EnvoiMotsDePasseInspecteursDisponible();
bool LUtilisateurAccedeAuxDispenses();
bool ProfilsDeClasseVisibles();

}  // namespace VerUtilisateurConnecte
}  // namespace ql
