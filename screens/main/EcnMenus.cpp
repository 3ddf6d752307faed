#include "screens/main/EcnMenus.h"

#include <iterator>

#include "app/display/I_MoteurAffichage.h"
#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/OvCompositionAffichage.h"
#include "app/display/VerGestionMenuContextuelListe.h"
#include "app/frame/GroupesDeTravailQuillary.h"
#include "app/frame/ObjRegistre.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/MenuOrvane.h"
#include "platform/rtl/ChainesRessources.h"
#include "platform/rtl/FileUtils.h"
#include "screens/files/IHMGestionFichier.h"
#include "screens/files/OvReouvertureBases.h"
#include "screens/files/VerFichier.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/lists/ControleurListe.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/DialoguesFichiers.h"
#include "ui/vcl/Menus.h"

namespace ql {

QL_RESOURCESTRING(EcnMenus_RS_FichierInaccessible, u"Ce fichier de notes n'est pas accessible.");
QL_RESOURCESTRING(EcnMenus_RS_FichierAbsent, u"Le fichier n'existe pas !");
QL_RESOURCESTRING(EcnMenus_RS_FiltreFichiersDeNotes, u"Fichiers de Notes Quillary (*");
QL_RESOURCESTRING(EcnMenus_RS_FiltreVersionsPrecedentes, u"Versions précédentes (*");
QL_RESOURCESTRING(EcnMenus_RS_FiltreSauvegardes, u"Sauvegardes (*");
QL_RESOURCESTRING(EcnMenus_RS_FiltreBasesVerdane, u"Bases VERDANE (*");

namespace EcnMenus {
namespace {

TFicheMenus* Instance = nullptr;
bool FSelectionCouranteNonVide = false;

struct TCommandeDifferee {
  std::function<void(TObject*)> Methode;
  TObject* Emetteur = nullptr;
};
TCommandeDifferee& CommandeDifferee() {
  static TCommandeDifferee c;
  return c;
}

TFenetrePrincipale& Fenetre() {
  static TFenetrePrincipale f;
  return f;
}

TLecteurEtat& LecteurEtat() {
  static TLecteurEtat l;
  return l;
}

TEtatMenus LireEtat() { return LecteurEtat() ? LecteurEtat()() : EtatParDefaut(); }

// Makes base 0 current for the refresh and gives the saved number back, also on error.
struct TBaseZeroCourante {
  TBaseZeroCourante() {
    ListeNetBases::SauverBaseCourante();
    ListeNetBases::ChangerBaseCourante(0);
  }
  ~TBaseZeroCourante() { ListeNetBases::RestaurerBaseCourante(); }
  TBaseZeroCourante(const TBaseZeroCourante&) = delete;
  TBaseZeroCourante& operator=(const TBaseZeroCourante&) = delete;
};

// The edition's manager of that base, for one command. It is given the file's full name: the
// list's file name alone would be looked for in the working folder, and reported missing.
Possede<TGestionnaireFichier> GestionnaireDeLaBase(Integer ANumero) {
  return TGestionnaireFichier::CreerDepuisApplication(
      ListeNetBases::RepertoireNetBase(ANumero) + ListeNetBases::NomFichierNetBase(ANumero),
      ListeNetBases::ObtenirNetBase(ANumero), nullptr);
}

const char16_t* const LibelleGroupesNonUtilises = u"Extraire les groupes non utilisés";
const char16_t* const LibelleRessourcesNonUtilisees = u"Extraire les ressources non utilisées";
const char16_t* const TitreGroupes = u"                         ------GROUPES------";

// What an item of the menus' tables is: a command (an action of the form), a plain item (a
// sub-menu or an item without command), a separator or a title.
enum class TGenreItem : Byte { Commande, Simple, Separateur, Titre };
constexpr TGenreItem Cmd = TGenreItem::Commande;
constexpr TGenreItem Sim = TGenreItem::Simple;
constexpr TGenreItem Sep = TGenreItem::Separateur;
constexpr TGenreItem Tit = TGenreItem::Titre;

struct TDescriptionItem {
  const char16_t* Parent;  // an item's name, or "MenuDebut" / "MenuCharge" for the bars
  const char16_t* Nom;
  TGenreItem Genre;
  const char16_t* Libelle;
  char16_t Raccourci = 0;  // Ctrl with that letter
  Integer Tag = 0;
  bool Visible = true;
};

// Both menus in their order; the visibility is the one the form starts with (the refresh then
// rules the items it knows).
const TDescriptionItem DescriptionMenus[] = {
    // Start menu.
    {u"MenuDebut", u"Fichier1", Sim, u"&Fichier"},
    {u"Fichier1", u"Chargerunebase1", Cmd, u"&Ouvrir un fichier de notes ...", u'O'},
    {u"Fichier1", u"ReouvrirUneBaseDebut", Sim, u"Rouvrir un fichier de notes"},
    {u"Fichier1", u"RecuprerUneBaseCompacteeDeb", Cmd, u"Récupérer un fichier de notes compacté", 0, 1},
    {u"Fichier1", u"Nouvellebase1", Cmd, u"&Nouveau fichier de notes"},
    {u"Fichier1", u"AssistantDeConstructionDeBase1", Cmd, u"Assistant de construction de base", 0, 0, false},
    {u"Fichier1", u"Trait1MenuDebut", Sep, u"-"},
    {u"Fichier1", u"ArchiverEtcompacterUnebaseDeb", Cmd, u"Archiver et compacter un fichier de notes", 0, 0},
    {u"Fichier1", u"EnvoyerBaseInternet", Sim, u"Envoyer un fichier de notes par internet", 0, 0, false},
    {u"Fichier1", u"Trait2MenuDebut", Sep, u"-"},
    {u"Fichier1", u"STSWEB1", Sim, u"STSWEB", 0, 0, false},
    {u"STSWEB1", u"ConstruirelabasedepuisSTSWEB1", Cmd, u"Construire une base"},
    {u"Fichier1", u"CmdTymDebut", Sim, u"TYM", 0, 0, false},
    {u"CmdTymDebut", u"ConstruireBaseDepuisTym1", Cmd, u"Construire une base", 0, 2},
    {u"Fichier1", u"CmdZTDebut", Sim, u"ZENTARO", 0, 0, false},
    {u"CmdZTDebut", u"ConstruireBaseDepuisZT1", Cmd, u"Construire une base à partir d'ZENTARO ...", 0, 3},
    {u"Fichier1", u"CmdVerdaneDebut", Sim, u"VERDANE", 0, 0, false},
    {u"CmdVerdaneDebut", u"CmdNettoyerLaBaseDebut", Cmd, u"Construire une base à partir de celle de l'année précédente", 0, 0, false},
    {u"Fichier1", u"Trait5MenuDebut", Sep, u"-"},
    {u"Fichier1", u"CmdUtilitairesDebut", Sim, u"Utilitaires"},
    {u"CmdUtilitairesDebut", u"Rechercherunebase", Cmd, u"Rechercher un fichier de notes"},
    {u"CmdUtilitairesDebut", u"CmdDebutChangerMotDePasse", Cmd, u"Définir un mot de passe...", 0, 0, false},
    {u"CmdUtilitairesDebut", u"CmdAdministrationUtilisateurs1", Cmd, u"Administration des utilisateurs", 0, 0, false},
    {u"Fichier1", u"Trait6MenuDebut", Sep, u"-"},
    {u"Fichier1", u"Quitter1", Cmd, u"&Quitter", u'Q'},
    {u"MenuDebut", u"MenuAssistanceBaseNonChargee", Sim, u"Assistance", 0, 0, false},
    {u"MenuAssistanceBaseNonChargee", u"CmdParamsInfosDynamiquesBNC", Cmd, u"Paramétrer le contenu du menu Assistance..."},
    {u"MenuAssistanceBaseNonChargee", u"CmdConfigParametreConnexion", Cmd, u"Messagerie électronique"},
    {u"MenuAssistanceBaseNonChargee", u"GererProfilsMessagerie1", Cmd, u"Gérer les profils de messagerie", 0, 0, false},
    {u"MenuDebut", u"Aide2", Sim, u"?"},
    {u"Aide2", u"Apropos2", Cmd, u"A propos ..."},
    {u"MenuDebut", u"MenuSAV", Sim, u"Menu ORVANE", 0, 0, false},
    {u"MenuSAV", u"CmdOptionsDebugD", Cmd, u"Options Debug"},
    {u"MenuSAV", u"CmdTestsServices", Cmd, u"Tests services"},
    {u"MenuSAV", u"CmdTestsParametres", Cmd, u"Tests parametres"},
    {u"MenuDebut", u"MenuDebugD", Sim, u"Debug", 0, 0, false},
    {u"MenuDebugD", u"CmdTestComplete", Cmd, u"Config TestComplete"},
    {u"MenuDebugD", u"CmdTraitementBases", Cmd, u"Traitement Bases"},
    {u"MenuDebugD", u"CmdComparer2Bases", Cmd, u"Comparer 2 Bases"},

    // Base menu: File.
    {u"MenuCharge", u"FileMenu", Sim, u"&Fichier"},
    {u"FileMenu", u"CmdChargerBase", Cmd, u"&Ouvrir un fichier de notes ...", u'O'},
    {u"FileMenu", u"ReouvrirUneBase", Sim, u"Rouvrir un fichier de notes"},
    {u"FileMenu", u"RecuprerUneBaseCompactee", Cmd, u"Récupérer un fichier de notes compacté", 0, 1},
    {u"FileMenu", u"CmdRecupererPhotosCompactees", Cmd, u"Récupérer les photos compactées", 0, 1, false},
    {u"FileMenu", u"CmdNouvelleBase", Cmd, u"&Nouveau fichier de notes"},
    {u"FileMenu", u"AssistantDeConstructionDeBase", Cmd, u"Assistant de construction de base"},
    {u"FileMenu", u"CmdFusionnerAvec", Sim, u"&Fusionner avec ...", 0, 0, false},
    {u"FileMenu", u"Trait1Fichier", Sep, u"-"},
    {u"FileMenu", u"CmdEnregistrer", Cmd, u"&Enregistrer", u'E'},
    {u"FileMenu", u"CmdEnregistrerSous", Cmd, u"Enregistrer &sous ..."},
    {u"FileMenu", u"ArchiverEtCompacterUneBase", Cmd, u"Archiver et compacter un fichier de notes", 0, 0},
    {u"FileMenu", u"CmdArchiverEtCompacterPhotosEleves", Cmd, u"Archiver et compacter les photos des élèves", 0, 0, false},
    {u"FileMenu", u"CmdCreerCopieBase", Cmd, u"Créer une copie de la base", 0, 0, false},
    {u"FileMenu", u"FItemArchiverBaseCourante", Cmd, u"Archiver et compacter la base", 0, 0, false},
    {u"FileMenu", u"CmdTelechargerZipPreparationAnneeSuivante", Cmd, u"Préparer l'année suivante", 0, 0, false},
    {u"FileMenu", u"CmdMailerBase", Cmd, u"Envoyer le fichier de notes par e-mail", 0, 0, false},
    {u"FileMenu", u"Trait2Fichier", Sep, u"-", 0, 0, false},
    {u"FileMenu", u"CmdEchangeQuillary", Sim, u"Échange avec Quillary", 0, 0, false},
    {u"CmdEchangeQuillary", u"CmdGenererBaseProfesseurClient", Cmd, u""},
    {u"CmdEchangeQuillary", u"CmdBasePourProfExtrait", Cmd, u"Générer les fichiers de notes des professeurs extraits"},
    {u"CmdEchangeQuillary", u"CmdBaseProfSelectionne", Cmd, u"Générer les fichiers de notes des professeurs sélectionnés", u'G'},
    {u"CmdEchangeQuillary", u"CmdBaseTousLesProfs", Cmd, u"Générer les fichiers de notes de tous les professeurs"},
    {u"CmdEchangeQuillary", u"TraitGenererFichierFamille1", Sep, u"-"},
    {u"CmdEchangeQuillary", u"TraitGenererFichierFamille2", Sep, u"-"},
    {u"CmdEchangeQuillary", u"CmdSuspendreAutoriserImport", Cmd, u"Suspendre l'import des fichiers de notes"},
    {u"CmdEchangeQuillary", u"CmdImporterCopieProf", Cmd, u"Récupérer les fichiers de notes des professeurs", u'P'},
    {u"FileMenu", u"Trait3Fichier", Sep, u"-"},
    {u"FileMenu", u"CmdSconet", Sim, u"SCONET", 0, 0, false},
    {u"FileMenu", u"CmdStsWeb", Sim, u"STSWEB", 0, 0, false},
    {u"FileMenu", u"CmdTym", Sim, u"TYM", 0, 0, false},
    {u"FileMenu", u"CmdZT", Sim, u"ZENTARO", 0, 0, false},
    {u"FileMenu", u"CmdVERDANE", Sim, u"QUILLARY", 0, 0, false},
    {u"FileMenu", u"CmdHebergement", Sim, u"HEBERGEMENT DE VERDANE", 0, 0, false},
    {u"CmdHebergement", u"FMenuGenererFichiersH", Cmd, u"Générer les fichiers pour l'hébergement"},
    {u"FileMenu", u"CmdNOTANET", Sim, u"LPC/NOTANET/GIBII/ADMISSION POST-BAC/CANDISUP", 0, 0, false},
    {u"FileMenu", u"CmdCoba", Sim, u"AUTRES APPLICATIFS", 0, 0, false},
    {u"FileMenu", u"BROMCOM1", Sim, u"BROMCOM", 0, 0, false},
    {u"FileMenu", u"CmdSocleENT", Sim, u"Socles ENT", 0, 0, false},
    {u"FileMenu", u"CmdENTImporter", Sim, u"ENT", 0, 0, false},
    {u"FileMenu", u"CmdAutresImportExport", Sim, u"Autres import/export", 0, 0, false},
    {u"FileMenu", u"Trait7Coba", Sep, u"-", 0, 0, false},
    {u"FileMenu", u"CmdUtilitaires", Sim, u"Utilitaires"},
    {u"CmdUtilitaires", u"CmdModeExclusif", Cmd, u"Passer en mode usage exclusif", 0, 0, false},
    {u"CmdUtilitaires", u"Rechercherunebase1", Cmd, u"Rechercher un fichier de notes"},
    {u"CmdUtilitaires", u"CmdRechercherAppreciation", Cmd, u"Rechercher un fichier d'appréciations", 0, 0, false},
    {u"CmdUtilitaires", u"CmdChangerMotDePasse", Cmd, u"Définir un mot de passe..."},
    {u"CmdUtilitaires", u"CmdModifierSonLoginParProf", Cmd, u"Changer l'identifiant ...", 0, 0, false},
    {u"CmdUtilitaires", u"TraitSeparationUtilitaireSousMenus", Sep, u"-"},
    {u"CmdUtilitaires", u"CmdRendreAnonyme", Cmd, u"Rendre les ressources anonymes", 0, 0, false},
    {u"CmdUtilitaires", u"CmdMAJGlobaleSMS", Cmd, u"Remise à jour des SMS", 0, 0, false},
    {u"FileMenu", u"CmdChangerConnection", Cmd, u"Changer de connexion ...", 0, 0, false},
    {u"FileMenu", u"CmdPasserEnModeConseilDeClasse", Cmd, u"Passer en mode conseil de classe", 0, 0, false},
    {u"FileMenu", u"CmdAdministrationUtilisateurs", Cmd, u"Administration des utilisateurs", 0, 0, false},
    {u"FileMenu", u"CmdGererBasesAnneesPrecedentes", Cmd, u"Gérer les années précédentes", 0, 0, false},
    {u"FileMenu", u"CmdListeDesSauvegardes", Cmd, u"Liste des sauvegardes", 0, 0, false},
    {u"FileMenu", u"Trait9Fichier", Sep, u"-"},
    {u"FileMenu", u"CmdImpressionContexte", Cmd, u"&Imprimer", u'I'},
    {u"FileMenu", u"CmdImpression1", Sim, u"Impression", 0, 0, false},
    {u"CmdImpression1", u"ImpressionListe", Sim, u"La &liste ...", 0, 1},
    {u"ImpressionListe", u"ImpressionListeMatieres", Sim, u"des &matières", 0, 10},
    {u"ImpressionListe", u"ImpressionListeProfesseurs", Sim, u"des &professeurs", 0, 11},
    {u"ImpressionListe", u"ImpressionListeGroupes", Sim, u"des &groupes", 0, 12},
    {u"ImpressionListe", u"ImpressionListeClasses", Sim, u"des &classes", 0, 13},
    {u"ImpressionListe", u"ImpressionListeSalles", Sim, u"des &salles", 0, 14},
    {u"ImpressionListe", u"ImpressionListeCours", Sim, u"des c&ours", 0, 15},
    {u"ImpressionListe", u"ImpressionListeServicesProf", Sim, u"des &services des cours extraits (prof)", 0, 16},
    {u"ImpressionListe", u"ImpressionListeServicesClasse", Sim, u"des s&ervices des cours extraits (classe)", 0, 17},
    {u"CmdImpression1", u"ImpressionEmploiDuTemps", Sim, u"L'&emploi du temps ...", 0, 2},
    {u"ImpressionEmploiDuTemps", u"ImpressionEdtProfesseurs", Sim, u"des &professeurs extraits", 0, 20},
    {u"ImpressionEmploiDuTemps", u"ImpressionEdtGroupes", Sim, u"des &groupes extraits", 0, 21},
    {u"ImpressionEmploiDuTemps", u"ImpressionEdtClasses", Sim, u"des &classes extraites", 0, 22},
    {u"ImpressionEmploiDuTemps", u"ImpressionEdtSalles", Sim, u"des &salles extraites", 0, 23},
    {u"CmdImpression1", u"ImpressionEquipes", Sim, u"Les é&quipes pédagogiques", 0, 30},
    {u"CmdImpression1", u"ImpressionProfesseurs", Sim, u"Les &professeurs"},
    {u"ImpressionProfesseurs", u"ImpressionProfesseursClasses", Sim, u"avec leurs &classes", 0, 40},
    {u"ImpressionProfesseurs", u"ImpressionProfesseursClassesGroupes", Sim, u"avec leurs classes et &groupes", 0, 41},
    {u"CmdImpression1", u"ImpressionAbsences", Sim, u"Les &absences", 0, 50},
    {u"CmdImpression1", u"ImpressionCoursNonAssures", Sim, u"Les &cours non assurés", 0, 55},
    {u"ImpressionCoursNonAssures", u"ImpressionCoursNonAssuresProfesseur", Sim, u"par professeur", 0, 56},
    {u"ImpressionCoursNonAssures", u"ImpressionCoursNonAssuresClasse", Sim, u"par classe", 0, 57},
    {u"CmdImpression1", u"ImpressionPlanning", Sim, u"Plannin&g", 0, 99},
    {u"FileMenu", u"CmdImprimerDocSpecial", Cmd, u"Imprimer les mots de passe des professeurs", 0, 0, false},
    {u"FileMenu", u"CmdPublipostage", Cmd, u"Publiposter", 0, 0, false},
    {u"FileMenu", u"CmdEnvoyerSMS", Cmd, u"Envoyer des SMS", 0, 0, false},
    {u"FileMenu", u"Trait10Fichier", Sep, u"-"},
    {u"FileMenu", u"CmdFermerBaseClient", Cmd, u"Fermer la base", 0, 0, false},
    {u"FileMenu", u"CmdFermerBase", Cmd, u"Fermer le fichier de notes"},
    {u"FileMenu", u"CmdQuitter", Cmd, u"&Quitter", u'Q'},

    // Base menu: Edit (its items are ruled by tab).
    {u"MenuCharge", u"Editer1", Sim, u"&Éditer"},
    {u"Editer1", u"CmdSupprimerSelection", Cmd, u"&Supprimer la sélection"},
    {u"Editer1", u"CmdToutSelectionner", Cmd, u"&Tout sélectionner", u'A'},
    {u"Editer1", u"CmdCopierPressePapier", Cmd, u"Copier les notes dans le presse-papiers", 0, 2},
    {u"Editer1", u"CmdCopierMoyennesAnnuellesPressePapier", Cmd, u"Copier les moyennes annuelles dans le presse-papier"},
    {u"Editer1", u"CmdImporterLePressePapier", Cmd, u"Copier le presse-papier dans la liste", 0, 2},
    {u"Editer1", u"CmdSupprimerSelectionHistorique", Cmd, u"Supprimer la sélection"},
    {u"Editer1", u"CmdToutSelectionnerHistorique", Cmd, u"Tout sélectionner"},
    {u"Editer1", u"Trait1Editer", Sep, u"-"},
    {u"Editer1", u"CmdAffecterMetaMatiere", Cmd, u"Affecter une &équivalence..."},
    {u"Editer1", u"CmdAffecterNiveau", Cmd, u"Affecter un &niveau..."},
    {u"Editer1", u"CmdAffecterFiliere", Cmd, u"Affecter une &filière..."},
    {u"Editer1", u"CmdAffecterLaNotation", Cmd, u"Affecter une n&otation..."},
    {u"Editer1", u"CmdAffecterMaquetteReleve", Cmd, u"Affecter une maquette de relevé..."},
    {u"Editer1", u"CmdAffecterExamenScolaire", Cmd, u"Affecter une série de brevet..."},
    {u"CmdAffecterExamenScolaire", u"CmdAffecterExamenScolaireAClasse", Cmd, u"Aux classes sélectionnées"},
    {u"Editer1", u"CmdAffecterProfPrincipal", Cmd, u"Affecter un &professeur principal..."},
    {u"Editer1", u"CmdAffecterDateConseil", Cmd, u"Affecter une &date de conseil..."},
    {u"Editer1", u"CmdAffecterCompetences", Cmd, u"Affecter des compétences..."},
    {u"Editer1", u"CmdAffecterLaCivilite", Cmd, u"Affecter une c&ivilité..."},
    {u"Editer1", u"Affecterunecouleur1", Cmd, u"Affecter une &couleur..."},
    {u"Editer1", u"CmdAffecterFamille", Cmd, u"Affecter une famille..."},
    {u"Editer1", u"CmdAffecterDiscipline", Cmd, u"Affecter une discipline..."},
    {u"Editer1", u"CmdAffecterAutorisation", Cmd, u"Affecter une autorisation..."},
    {u"Editer1", u"CmdAffecterExamenScolaireAEleve", Cmd, u"Affecter une série brevet aux élèves sélectionnés"},
    {u"Editer1", u"CmdRemplirNiveauA2", Cmd, u"Modifier le niveau A2 des élèves sélectionnés", 0, 1},
    {u"Editer1", u"CmdRemplirB2I", Cmd, u"Modifier le B2i des élèves sélectionnés"},
    {u"Editer1", u"CmdRemplirAvisDuChef", Cmd, u"Modifier l'avis du chef d'établissement pour les élèves sélectionnés"},
    {u"Editer1", u"CmdAffecterASSR", Cmd, u"Attribuer une Attestation Scolaire de Sécurité Routière aux élèves sélectionnés", 0, 10},
    {u"Editer1", u"CmdAffecterResponsables", Sim, u"Affecter le même responsable aux élèves sélectionnés"},
    {u"CmdAffecterResponsables", u"CmdAffecterResponsable1", Cmd, u"1er responsable", 0, 1},
    {u"CmdAffecterResponsables", u"CmdAffecterResponsable2", Cmd, u"2nd responsable", 0, 2},
    {u"CmdAffecterResponsables", u"CmdAffecterAutresContacts", Cmd, u"Autres contacts"},
    {u"Editer1", u"CmdAffecterUnefonction", Cmd, u"Affecter une fonction ..."},
    {u"Editer1", u"Trait2Editer", Sep, u"-"},
    {u"Editer1", u"CmdModifierLIdentifiantMaitreDeStage", Sim, u"Affecter un identifiant aux maîtres de stage sélectionnés"},
    {u"CmdModifierLIdentifiantMaitreDeStage", u"CmdAffecterLeNomCommeIdentifiantMDS", Cmd, u"Affecter le nom comme identifiant"},
    {u"CmdModifierLIdentifiantMaitreDeStage", u"CmdAffecterPremieresLettresNomEtPrenomMDS", Cmd,
     u"Affecter un identifiant constitué des 3 premières lettres du nom et des 2 premières du prénom"},
    {u"CmdModifierLIdentifiantMaitreDeStage", u"CmdAffecterUnIdentifiantAleatoireMDS", Cmd, u"Affecter un identifiant aléatoire"},
    {u"Editer1", u"CmdAffecterUnMotDePasseAleatoireAuxMaitresDeStage", Cmd, u"Affecter un mot de passe aux maîtres de stage sélectionnés"},
    {u"Editer1", u"CmdModifierLIdentifiantPersonnel", Sim, u"Affecter un identifiant aux personnels sélectionnés"},
    {u"CmdModifierLIdentifiantPersonnel", u"CmdAffecterLeNomCommeIdentifiantPersonnel", Cmd, u"Affecter le nom comme identifiant"},
    {u"CmdModifierLIdentifiantPersonnel", u"CmdAffecterNomEtPrenomPersonnel", Cmd, u"Affecter le nom et prénom"},
    {u"CmdModifierLIdentifiantPersonnel", u"CmdAffecterUnIdentifiantAleatoirePersonnel", Cmd, u"Affecter un identifiant aléatoire"},
    {u"Editer1", u"CmdModifierLIdentifiantIPR", Sim, u"Affecter un identifiant aux inspecteurs pédagogiques sélectionnés"},
    {u"CmdModifierLIdentifiantIPR", u"CmdAffecterLeNomCommeIdentifiantIPR", Cmd, u"Affecter le nom comme identifiant"},
    {u"CmdModifierLIdentifiantIPR", u"CmdAffecterPremieresLettresNomEtPrenomIPR", Cmd,
     u"Affecter un identifiant constitué des 3 premières lettres du nom et des 2 premières du prénom"},
    {u"CmdModifierLIdentifiantIPR", u"CmdAffecterUnIdentifiantAleatoireIPR", Cmd, u"Affecter un identifiant aléatoire"},
    {u"Editer1", u"CmdAffecterUnMotDePasseAleatoireIPR", Cmd, u"Affecter un mot de passe aléatoire aux inspecteurs pédagogiques sélectionnés"},
    {u"Editer1", u"Trait3Editer", Sep, u"-"},
    {u"Editer1", u"CmdRegrouperMatieresSelection", Cmd, u"Regrouper les matières des services sélectionnés"},
    {u"Editer1", u"Trait4Editer", Sep, u"-", 0, 0, false},
    {u"Editer1", u"CmdCreerDevoir", Cmd, u"Créer un devoir"},
    {u"Editer1", u"CmdAfficherParametresServicesEtSousServices", Cmd, u"Afficher les paramètres des services et sous-services"},
    {u"Editer1", u"CmdAfficherDevoirsOrdreChronologique", Cmd, u"Afficher les devoirs par ordre chronologique inversé"},
    {u"Editer1", u"CmdChangerJeuCoefficientElevesSelection", Cmd, u"Changer le jeu de coefficient des élèves sélectionnés"},
    {u"Editer1", u"Trait6Editer", Sep, u"-"},
    {u"Editer1", u"CmdAjouterAbsenceParProf", Cmd, u"Ajouter une absence à l'élève sélectionné (touches + ou ->)", 0, 1},
    {u"Editer1", u"Trait7Editer", Sep, u"-"},
    {u"Editer1", u"CmdAttributionAutomatiquePhoto", Cmd, u"Attribuer automatiquement les photos"},
    {u"Editer1", u"CmdAttributionPhotoPersonnelSelectionne", Cmd, u"Attribuer une photo au personnel sélectionné"},
    {u"Editer1", u"CmdSupprimerPhotoPersonnelSelectionne", Cmd, u"Supprimer la photo du personnel sélectionné"},
    {u"Editer1", u"Trait8Editer", Sep, u"-"},
    {u"Editer1", u"CmdCreerNouvelEvenement", Cmd, u"Créer un nouvel événement"},
    {u"Editer1", u"CmdModifierEvenementSelectionne", Cmd, u"Modifier l'événement sélectionné"},
    {u"Editer1", u"CmdSupprimerEvenementSelectionne", Cmd, u"Supprimer l'événement sélectionné"},
    {u"Editer1", u"Trait9Editer", Sep, u"-"},
    {u"Editer1", u"CmdSaisirMenuJourSelectionne", Cmd, u"Saisir le menu sélectionné"},
    {u"Editer1", u"CmdModifierMenuJourSelectionne", Cmd, u"Modifier le menu sélectionné"},
    {u"Editer1", u"CmdSupprimerMenuJourSelectionne", Cmd, u"Supprimer le menu sélectionné"},
    {u"Editer1", u"Trait10Editer", Sep, u"-"},
    {u"Editer1", u"CmdCopierAppreciation", Cmd, u"Copier les appréciations de l'élève"},
    {u"Editer1", u"CmdCollerAppreciation", Cmd, u"Coller les appréciations de l'élève"},
    {u"Editer1", u"TraitEditerStage", Sep, u"-"},
    {u"Editer1", u"TraitB2I", Sep, u"-", 0, 0, false},

    // Base menu: Extract.
    {u"MenuCharge", u"MenuExtraction", Sim, u"E&xtraire"},
    {u"MenuExtraction", u"Trait3Extraction", Sep, u"-"},
    {u"MenuExtraction", u"TitreRessources", Tit, u"", 0, 0, false},
    {u"MenuExtraction", u"CmdDefinirExtraction", Cmd, u"Définir une extraction", u'F'},
    {u"MenuExtraction", u"CmdToutExtraire", Cmd, u"&Tout extraire", u'T'},
    {u"MenuExtraction", u"Trait1Extraction", Sep, u"-"},
    {u"MenuExtraction", u"CmdExtraireSelection", Cmd, u"E&xtraire la sélection", u'X'},
    {u"MenuExtraction", u"CmdEnleverSelection", Cmd, u"Enle&ver la sélection"},
    {u"MenuExtraction", u"Trait2Extraction", Sep, u"-"},
    {u"MenuExtraction", u"CmdExtraireEquipePeda", Cmd, u"Extraire l'équipe &pédagogique"},
    {u"MenuExtraction", u"CmdExtraireParMetaMatiere", Cmd, u"Extraire en fonction des &matières d'équivalence"},
    {u"MenuExtraction", u"N11", Sep, u"-"},
    {u"MenuExtraction", u"CmdExtraireRessourcesNonUtilisees", Cmd, u"Extraire les ressources non utilisées"},
    {u"MenuExtraction", u"CmdExtraireLesElevesSansPhoto", Cmd, u"Extraire les élèves sans photo"},
    {u"MenuExtraction", u"CmdExtraireLesProfsSansPhoto", Cmd, u"Extraire les professeurs sans photo"},
    {u"MenuExtraction", u"CmdExtraireElevesSansResponsables", Cmd, u"Extraire les élèves sans responsables"},
    {u"MenuExtraction", u"CmdExtraireElevesDesMaitresDeStageSelectionnes", Cmd, u"Extraire les élèves des maîtres de stage sélectionnés"},
    {u"MenuExtraction", u"CmdExtraireResponsablesDesElevesSelectionnes", Cmd, u"Extraire les responsables des élèves sélectionnés"},
    {u"MenuExtraction", u"TraitExtractionDevoir", Sep, u"-"},
    {u"MenuExtraction", u"CmdExtraireEleves", Cmd, u"Définir une extraction d'élèves"},

    // Base menu: settings (the settings engine puts its pages first), assistance, help,
    // maintenance, debug and screen size.
    {u"MenuCharge", u"Options1", Sim, u"&Paramètres"},
    {u"Options1", u"TraitModesConsultation", Sep, u"-"},
    {u"Options1", u"CmdModesConsultation", Cmd, u"M&odes de consultation ..."},
    {u"Options1", u"TraitAppreciations", Sep, u"-"},
    {u"Options1", u"CmdAppreciations", Cmd, u"Appréciations de l'assistant de saisie"},
    {u"MenuCharge", u"MenuAssistance", Sim, u"Assistance"},
    {u"MenuAssistance", u"CmdTelechargerUneMiseAjour", Cmd, u"Mettre à jour VERDANE", 0, 0, false},
    {u"MenuAssistance", u"CmdActivationMiseAJourAuto", Cmd, u"Activer la mise à jour automatique", 0, 0, false},
    {u"MenuAssistance", u"CmdEnvoyerUneBaseAuSAV", Cmd, u"Poser une question au service d'assistance de ORVALIS", 0, 0, false},
    {u"MenuAssistance", u"CmdTelechargerManuel", Cmd, u"Télécharger le guide de l'enseignant"},
    {u"MenuAssistance", u"N3", Sep, u"-"},
    {u"MenuAssistance", u"CmdParamsInfosDynamiques", Cmd, u"Paramétrer le contenu du menu Assistance...", 0, 0, false},
    {u"MenuAssistance", u"CmdDiagnostiquerPerformancesConnexion", Cmd, u"Tester les performances de la connexion réseau ...", 0, 0, false},
    {u"MenuAssistance", u"AfficherVosParamDeConnexion", Cmd, u"Messagerie électronique"},
    {u"MenuAssistance", u"cmdRenouvelermoncontratdhbergementCharge", Cmd, u"Renouveler mon contrat d'hébergement", 0, 0, false},
    {u"MenuAssistance", u"CmdGererProfilsMessagerie", Cmd, u"Gérer les profils de messagerie", 0, 0, false},
    {u"MenuCharge", u"Aide1", Sim, u"?"},
    {u"Aide1", u"Apropos1", Cmd, u"A propos ..."},
    {u"Aide1", u"CmdInfosClient", Cmd, u"Afficher la liste des utilisateurs connectés", 0, 0, false},
    {u"Aide1", u"CmdAfficherInformationBase", Cmd, u"A propos de "},
    {u"MenuCharge", u"MenuSAVch", Sim, u"Menu ORVANE", 0, 0, false},
    {u"MenuSAVch", u"CmdDebugTrait8", Sep, u"-"},
    {u"MenuSAVch", u"CmdActiverDesactiverVerificateurBase", Cmd, u"Vérificateur de base actif"},
    {u"MenuSAVch", u"CmdVerifierBaseManuellement", Cmd, u"Vérifier la base manuellement"},
    {u"MenuSAVch", u"CmdCorrigerBase", Cmd, u"Corriger la base"},
    {u"MenuSAVch", u"CmdDebugTrait2", Sep, u"-"},
    {u"MenuSAVch", u"CmdTester", Sim, u"Tests automatiques"},
    {u"CmdTester", u"CmdTestParametresBase", Cmd, u"Paramètres de base"},
    {u"CmdTester", u"CmdTesterServicesInvocables", Cmd, u"Tester les services invocables"},
    {u"CmdTester", u"ScenarioTests", Cmd, u"Scénarios de Tests"},
    {u"CmdTester", u"TraitTester", Sep, u"-"},
    {u"CmdTester", u"CmdTestAffichages", Sim, u"Affichages"},
    {u"CmdTestAffichages", u"CmdTestAffichagesLancer", Cmd, u"Lancer"},
    {u"CmdTestAffichages", u"CmdTestAffichagesStopper", Cmd, u"Stopper"},
    {u"MenuSAVch", u"CmdOptionsDebug", Cmd, u"Options Debug"},
    {u"MenuSAVch", u"CmdInfoInvocationServices", Cmd, u"Info invocation services ..."},
    {u"MenuSAVch", u"CmdTestsCharge", Cmd, u"Tests de charges"},
    {u"MenuSAVch", u"CmdTestServicesBaseUTI", Cmd, u"Tester les services de la base utilisateurs ..."},
    {u"MenuSAVch", u"CmdTestIdentiteSerialiserDeserialiser", Cmd, u"Test identite Serialiser Deserialiser"},
    {u"MenuSAVch", u"CmdTesterEnvoiOrdresReseau", Cmd, u"Tester l'envoi d'ordres réseau synchrone/asynchrone"},
    {u"MenuCharge", u"MenuDebug", Sim, u"Debug", 0, 0, false},
    {u"MenuDebug", u"CmdEnregistrerCopieSauvegarde", Cmd, u"Ecrire une copie de sauvegarde"},
    {u"MenuCharge", u"MenuResolution", Sim, u"Résolution Ecran", 0, 0, false},
    {u"MenuResolution", u"Resolution800", Cmd, u"800*600", 0, 1},
    {u"MenuResolution", u"Resolution1024", Cmd, u"1024*768", 0, 2},
    {u"MenuResolution", u"Resolution1280", Cmd, u"1280*1024", 0, 3},
    {u"MenuResolution", u"Resolution1600", Cmd, u"1600*1200", 0, 4},
};

// The items whose command the lists' context menus offer too.
const char16_t* const ItemsContextuels[] = {
    u"CmdSupprimerSelection", u"CmdToutSelectionner", u"CmdSupprimerSelectionHistorique",
    u"CmdToutSelectionnerHistorique", u"Trait1Editer", u"CmdAffecterMetaMatiere", u"CmdAffecterNiveau",
    u"CmdAffecterFiliere", u"CmdAffecterLaNotation", u"CmdAffecterMaquetteReleve", u"CmdAffecterExamenScolaire",
    u"CmdAffecterProfPrincipal", u"CmdAffecterDateConseil", u"CmdAffecterCompetences", u"CmdAffecterLaCivilite",
    u"Affecterunecouleur1", u"CmdAffecterFamille", u"CmdAffecterDiscipline", u"CmdAffecterAutorisation",
    u"CmdAffecterUnefonction", u"Trait2Editer", u"Trait6Editer", u"CmdModifierMenuJourSelectionne",
    u"CmdSupprimerMenuJourSelectionne", u"CmdToutExtraire", u"CmdExtraireSelection", u"CmdEnleverSelection",
};

}  // namespace

TFicheMenus* FicheMenus() { return Instance; }

void DefinirFenetrePrincipale(TFenetrePrincipale AFenetre) { Fenetre() = std::move(AFenetre); }

TLecteurEtat DefinirLecteurEtat(TLecteurEtat ALecteur) {
  TLecteurEtat ancien = std::move(LecteurEtat());
  LecteurEtat() = std::move(ALecteur);
  return ancien;
}

TEtatMenus EtatParDefaut() {
  TEtatMenus e;
  e.BaseChargee = ListeNetBases::EstNetBaseChargee(0);
  e.BaseModifiee = e.BaseChargee && ListeNetBases::EstNetBaseModifiee(0);
  e.NomBase = e.BaseChargee ? ListeNetBases::NomAffichageNetBase(0) : String();
  e.FichiersGeneresAEnregistrer = VerGestionnaireFichier::GenerationNonEnregistree();
  // What the base-file life cycle is told of the connected teacher, the refresh is told too.
  const auto& professeurConnecte = VerGestionnaireFichier::Seams().UnProfesseurEstConnecte;
  e.UnProfesseurEstConnecte = professeurConnecte && professeurConnecte();
  // The display on show, its list kind, the workspace the user last activated.
  if (const IPtr<IMoteurAffichage> moteur = GetMoteurAffichage()) {
    e.Groupe = moteur->IdentifiantNiveau(0);
    e.Onglet = moteur->IdentifiantNiveau(1);
    e.Affichage = moteur->IdentifiantNiveau(2);
    if (TOvCompositionAffichage* composition = moteur->GetComposition())
      e.GenreListeCourant = composition->GenreListeCourante();
  }
  e.GroupeActif = GroupesDeTravailQuillary::CodeGroupeActif();
  // Busy while one of the program's own edit controls is editing.
  e.InterfaceOccupee = SaisieEnCours::ControleCourant() != nullptr || SaisieEnCours::CelluleEnEdition;
  return e;
}

bool SelectionCouranteNonVide() { return FSelectionCouranteNonVide; }

void DiffererCommande(std::function<void(TObject*)> AMethode, TObject* AEmetteur) {
  CommandeDifferee() = {std::move(AMethode), AEmetteur};
}

void EffacerCommandeDifferee() { CommandeDifferee() = {}; }

bool CommandeDiffereeEnAttente() { return static_cast<bool>(CommandeDifferee().Methode); }

String DernierFichierOuvert(StringView AExtension) {
  const String extension(AExtension);
  const String dernier = ObjRegistre::LireBaseMemorisee(1);
  if (!dernier.empty() && FileExists(dernier)) return dernier;
  const String dossier = ExtractFilePath(dernier);
  if (!dossier.empty() && DirectoryExists(dossier)) return dossier + u"*" + extension;
  return u"*" + extension;
}

bool FichierAccessible(StringView ANomFichier) {
  return !ANomFichier.empty() && ANomFichier.front() == u'/' && FileExists(ANomFichier);
}

void Initialiser() {
  FSelectionCouranteNonVide = false;
  EffacerCommandeDifferee();
  VerGestionMenuContextuelListe::DefinirFicheMenus(
      []() -> const VerGestionMenuContextuelListe::TMenusFiche* {
        return Instance ? &Instance->MenusFiche() : nullptr;
      });
}

void Finaliser() {
  VerGestionMenuContextuelListe::DefinirFicheMenus({});
  Fenetre() = {};
  LecteurEtat() = {};
  EffacerCommandeDifferee();
}

}  // namespace EcnMenus

TFicheMenus::TFicheMenus(TComposant* AOwner)
    : TFiche(AOwner), FMenusFiche(std::make_unique<VerGestionMenuContextuelListe::TMenusFiche>()) {
  SetName(u"FicheMenus");
  ConstruireMenus();
  // The debug and screen-size menus are never shown.
  Montrer(u"MenuDebugD", false);
  for (const char16_t* nom : {u"MenuDebug", u"MenuResolution"}) {
    Montrer(nom, false);
    Activer(nom, false);
  }
  PoserMenu(MenuDebut);
  EcnMenus::Instance = this;
  for (const char16_t* nom : {u"CmdDiagnostiquerPerformancesConnexion", u"CmdSconet", u"CmdENTImporter",
                              u"CmdGererBasesAnneesPrecedentes"})
    Montrer(nom, false);
  Montrer(u"CmdHebergement", true);
  // The maintenance menus only on a maintenance workstation, without the base verifier's items.
  const bool maintenance = TMenuOrvane::EstVisible();
  Montrer(u"MenuSAV", maintenance);
  Montrer(u"MenuSAVch", maintenance);
  if (maintenance)
    for (const char16_t* nom : {u"CmdActiverDesactiverVerificateurBase", u"CmdVerifierBaseManuellement",
                                u"CmdCorrigerBase", u"CmdDebugTrait2"})
      Montrer(nom, false);
  ActualiserMenusMiseAJour();
  for (const char16_t* nom : {u"FItemArchiverBaseCourante", u"CmdTelechargerZipPreparationAnneeSuivante"})
    Montrer(nom, false);
  Montrer(u"FMenuGenererFichiersH", true);
  ReconstruireListesReouvrir();
  MontrerSousMenu(u"ReouvrirUneBase", true);
  MontrerSousMenu(u"ReouvrirUneBaseDebut", true);
}

void TFicheMenus::ReconstruireListesReouvrir() {
  TMenuItem* parents[3] = {Item(u"ReouvrirUneBase"), Item(u"ReouvrirUneBaseDebut"),
                           PopupReouvrir ? PopupReouvrir->Items() : nullptr};
  for (std::size_t i = 0; i < FListesReouvrir.size(); ++i)
    OvReouvertureBases::CreerMenuRouvrir(
        FListesReouvrir[i], parents[i], [this](Integer APosition) { RechargerBaseNumero(APosition); }, nullptr);
  RafraichirListesReouvrir();
}

void TFicheMenus::RafraichirListesReouvrir() {
  for (auto& liste : FListesReouvrir) OvReouvertureBases::MettreAJourMenuRouvrir(liste, true);
}

TFicheMenus::~TFicheMenus() {
  if (EcnMenus::Instance == this) EcnMenus::Instance = nullptr;
  // A queued command is one of this form's, sent by one of its items: both go now.
  EcnMenus::EffacerCommandeDifferee();
}

TFiche* TFicheMenus::Creer(TComposant* AOwner) { return ql::Construire<TFicheMenus>(AOwner); }

TOvMenuItem* TFicheMenus::Item(StringView ANom) const {
  const auto i = FItems.find(ANom);
  return i == FItems.end() ? nullptr : i->second;
}

TAction* TFicheMenus::Action(StringView ANom) const {
  const auto i = FActions.find(ANom);
  return i == FActions.end() ? nullptr : i->second;
}

Integer TFicheMenus::TagItem(StringView ANom) const {
  const auto i = FTags.find(ANom);
  return i == FTags.end() ? 0 : i->second;
}

void TFicheMenus::PoserMenu(TOvMainMenu* AMenu) {
  FMenuCourant = AMenu;
  if (EcnMenus::Fenetre().PoserMenu) EcnMenus::Fenetre().PoserMenu(AMenu);
}

bool TFicheMenus::IsShortCut(Word AShortCut) {
  if (!FMenuCourant || AShortCut == 0) return false;
  // Depth first through the visible and enabled sub-menus, as the menu would show them.
  const std::function<TMenuItem*(TMenuItem*)> chercher = [&](TMenuItem* AMenu) -> TMenuItem* {
    for (Integer i = 0; i < AMenu->Count(); ++i) {
      TMenuItem* item = AMenu->Items(i);
      if (!item->Visible) continue;
      const auto* action = dynamic_cast<const TCustomAction*>(item->Action());
      if (action && action->ShortCut() == AShortCut) return item;
      if (!item->Enabled) continue;
      if (TMenuItem* trouve = chercher(item)) return trouve;
    }
    return nullptr;
  };
  TMenuItem* item = chercher(FMenuCourant->Items());
  if (!item) return false;
  item->InitiateAction();
  // The update may have hidden the command: a key runs only what the menu would show.
  if (item->Visible && item->Enabled) item->Click();
  return true;
}

void TFicheMenus::ConstruireMenus() {
  using namespace EcnMenus;
  ImagesMenu = ql::Construire<TImageList>(this, 16, 16);
  Commandes = ql::Construire<TActionList>(this);
  Commandes->SetName(u"Commandes");
  Commandes->Images = ImagesMenu;
  PopupReouvrir = ql::Construire<TOvPopupMenu>(this);
  PopupReouvrir->SetName(u"PopupReouvrir");
  for (TOvMainMenu** menu : {&MenuCharge, &MenuDebut}) {
    *menu = ql::Construire<TOvMainMenu>(this);
    TOvMainMenu& m = **menu;
    m.MenuItemHeight = 17;
    m.SeparatorHeight = 10;
    m.BarWidth = 18;
    m.FontName = u"Arial";
    m.FontSize = 9;
    // Arial 9 whatever the desktop's menu font: the 17-pixel lines are measured for it.
    m.UseSystemFont = false;
    m.FlatMenu = true;
    m.FontMenuTitre.Name = u"Arial";
    m.FontMenuTitre.Style.Include(TFontStyle::fsBold);
    // The skin's colours of the menus: dark captions on a light bar and light drop-downs (a
    // white-to-light gradient), the system's selection colours.
    m.Color = clWhite;
    m.EndGradientColor = 0xF3EAE2;
    m.BarColor = clBtnFace;
    m.FontColor = clMenuText;
    m.SelectedColor = clHighlight;
    m.SelectedBorderColor = clHighlight;
    m.SelectedFontColor = clHighlightText;
    m.SeparatorColor = clGray;
  }
  MenuCharge->SetName(u"MenuCharge");
  MenuCharge->Tag = 1;
  MenuCharge->SetImages(ImagesMenu);
  MenuDebut->SetName(u"MenuDebut");

  // One item of the tables: a command follows its action of the same name.
  const auto ajouter = [this](const TDescriptionItem& d) {
    TMenuItem* parent = String(d.Parent) == u"MenuDebut"    ? MenuDebut->Items()
                        : String(d.Parent) == u"MenuCharge" ? MenuCharge->Items()
                                                            : Item(d.Parent);
    TOvMenuItem* item = Ajouter(parent, d.Nom, d.Genre == TGenreItem::Separateur ? u"-" : d.Libelle);
    item->Visible = d.Visible;
    if (d.Tag != 0) FTags.emplace(d.Nom, d.Tag);
    if (d.Genre != TGenreItem::Commande) return;
    // A command without handler is disabled by its action's update, so a command whose screen is
    // not there never looks as if it ran.
    auto* action = ql::Construire<TAction>(Commandes);
    action->SetName(d.Nom);
    action->SetCaption(d.Libelle);
    action->SetVisible(d.Visible);
    if (d.Raccourci != 0)
      action->SetShortCut(ShortCut(static_cast<Word>(d.Raccourci), TShiftState{TShiftStateItem::ssCtrl}));
    item->SetAction(action);
    FActions.emplace(d.Nom, action);
  };
  // The settings engine puts its pages into the settings menu before the form's own items.
  const auto estParametres = [](const TDescriptionItem& d) { return String(d.Parent) == u"Options1"; };
  for (const TDescriptionItem& d : DescriptionMenus)
    if (!estParametres(d)) ajouter(d);
  if (const IPtr<IMoteurAffichageParametre> moteur = GetMoteurAffichageParametre()) {
    moteur->SetIDGroupeNouvelleColonne(u"PARAMETRESABSENCES");
    moteur->ConstruireMenu(Item(u"Options1"));
  }
  for (const TDescriptionItem& d : DescriptionMenus)
    if (estParametres(d)) ajouter(d);
  for (const char16_t* nom : ItemsContextuels) Item(nom)->SetMenuContextuel(true);

  OpenDialog = ql::Construire<TOpenDialog>(this);
  Brancher({u"CmdChargerBase", u"Chargerunebase1"}, &TFicheMenus::CmdChargerBaseClick);
  Brancher({u"CmdNouvelleBase", u"Nouvellebase1"}, &TFicheMenus::CmdNouvelleBaseClick);
  Brancher({u"CmdNettoyerLaBaseDebut"}, &TFicheMenus::CmdNettoyerLaBaseClick);
  Brancher({u"CmdEnregistrer"}, &TFicheMenus::CmdEnregistrerClick);
  Brancher({u"CmdEnregistrerSous"}, &TFicheMenus::CmdEnregistrerSousClick);
  Brancher({u"CmdCreerCopieBase"}, &TFicheMenus::CmdCreerCopieBaseClick);
  Brancher({u"CmdFermerBase"}, &TFicheMenus::CmdFermerBaseClick);
  Brancher({u"CmdEnregistrerCopieSauvegarde"}, &TFicheMenus::CmdEnregistrerCopieSauvegardeClick);
  Brancher({u"CmdQuitter", u"Quitter1"}, &TFicheMenus::CmdQuitterClick);
  MenuDebut->Loaded();
  MenuCharge->Loaded();

  FileMenu = Item(u"FileMenu");
  Editer1 = Item(u"Editer1");
  MenuExtraction = Item(u"MenuExtraction");
  Options1 = Item(u"Options1");
  CmdAffecterExamenScolaire = Action(u"CmdAffecterExamenScolaire");
  CmdSupprimerSelection = Action(u"CmdSupprimerSelection");
  CmdToutSelectionner = Action(u"CmdToutSelectionner");
  CmdToutExtraire = Action(u"CmdToutExtraire");
  CmdExtraireSelection = Action(u"CmdExtraireSelection");
  CmdEnleverSelection = Action(u"CmdEnleverSelection");
  *FMenusFiche = {Editer1,         MenuExtraction,       CmdAffecterExamenScolaire, CmdSupprimerSelection,
                  CmdToutSelectionner, CmdToutExtraire, CmdExtraireSelection,      CmdEnleverSelection,
                  ImagesMenu};
}

void TFicheMenus::Brancher(std::initializer_list<const char16_t*> ANoms, void (TFicheMenus::*AMethode)()) {
  for (const char16_t* nom : ANoms) Action(nom)->OnExecute = [this, AMethode](TObject*) { (this->*AMethode)(); };
}

void TFicheMenus::PreparerOuverture(StringView AFiltre) {
  const String dernier = EcnMenus::DernierFichierOuvert(EcnMenus::ExtensionFichierDeNotes);
  OpenDialog->InitialDir = ExtractFilePath(dernier);
  // Nothing opened yet (or its folder gone): the user's bases folder, not the working folder.
  if (OpenDialog->InitialDir.empty() || !DirectoryExists(OpenDialog->InitialDir))
    VerFichier::RepertoireBases(String(), OpenDialog->InitialDir);
  OpenDialog->SetFileName(FileExists(dernier) ? dernier : String());
  OpenDialog->SetFilter(AFiltre);
  OpenDialog->FilterIndex = 1;
}

void TFicheMenus::CmdChargerBaseClick() {
  EcnMenus::EffacerCommandeDifferee();
  const String vqx = EcnMenus::ExtensionFichierDeNotes;
  PreparerOuverture(LoadResString(EcnMenus_RS_FiltreFichiersDeNotes) + vqx + u")|*" + vqx + u"|" +
                    LoadResString(EcnMenus_RS_FiltreVersionsPrecedentes) + u".bak)|*.bak|" +
                    LoadResString(EcnMenus_RS_FiltreSauvegardes) + u".sauv)|*.sauv");
  if (OpenDialog->Execute()) CmdChargerBaseAvecLeNom(OpenDialog->FileName());
}

// Next year's base built from a base of the year before, read into the current slot.
void TFicheMenus::CmdNettoyerLaBaseClick() {
  EcnMenus::EffacerCommandeDifferee();
  const String vqx = EcnMenus::ExtensionFichierDeNotes;
  PreparerOuverture(LoadResString(EcnMenus_RS_FiltreBasesVerdane) + vqx + u")|*" + vqx);
  if (!TGestionnaireFichier::FermerBaseAvecConfirmation(false)) return;
  if (!OpenDialog->Execute()) return;
  const Integer numero = ListeNetBases::BaseCourante();
  TGestionnaireFichier::CreerDepuisApplication(OpenDialog->FileName(), ListeNetBases::ObtenirNetBase(numero), nullptr)
      ->LireLaBase(true, String());
}

bool TFicheMenus::CmdChargerBaseAvecLeNom(const String& ANomFichier) {
  // A name given by the user (home frame, command line) may be relative to the current folder.
  return OuvrirSiAccessible(ANomFichier.empty() ? ANomFichier : ExpandFileName(ANomFichier));
}

bool TFicheMenus::OuvrirSiAccessible(const String& ANomFichier) {
  // A name that reaches no file is reported here, before the current base is closed for it.
  if (!EcnMenus::FichierAccessible(ANomFichier)) {
    // A local path that names no file says so, as the base layer does; any other name (a
    // network path, none) is not reachable.
    const bool absent = !ANomFichier.empty() && ANomFichier.front() == u'/' && !FileExists(ANomFichier);
    AfficherBoiteMessage(true, LoadResString(absent ? EcnMenus_RS_FichierAbsent : EcnMenus_RS_FichierInaccessible),
                         String(), gbmInformation,
                         Bouton(bmValider));
    return false;
  }
  return TGestionnaireFichier::OuvrirBaseDansInterface(
      ANomFichier, static_cast<Cardinal>(ListeNetBases::BaseCourante()), nullptr, nullptr);
}

void TFicheMenus::RechargerBaseNumero(Integer APosition) {
  OuvrirSiAccessible(ObjRegistre::LireBaseMemorisee(APosition));
}

void TFicheMenus::CmdNouvelleBaseClick() {
  EcnMenus::EffacerCommandeDifferee();
  const Integer numero = ListeNetBases::BaseCourante();
  const IPtr<IIHMGestionFichier> ihm(ql::Construire<TIHMGestionFichierAppGraphique>());
  if (TGestionnaireFichier::DemanderEtCreerBase(static_cast<Cardinal>(numero), ihm.get(), nullptr)) return;
  // Given up: the slot gets a fresh base object (not loaded), so no closed base lingers there.
  ListeNetBases::LibererNetBase(numero);
  ListeNetBases::ObtenirNetBase(numero);
}

void TFicheMenus::CmdEnregistrerClick() {
  EcnMenus::GestionnaireDeLaBase(ListeNetBases::BaseCourante())->EnregistrerLaBaseCourante();
}

void TFicheMenus::CmdEnregistrerSousClick() {
  EcnMenus::GestionnaireDeLaBase(ListeNetBases::BaseCourante())->EnregistrerLaBaseSous(String());
}

void TFicheMenus::CmdCreerCopieBaseClick() {
  TGestionnaireFichier::DemanderEtCopierBase(static_cast<Cardinal>(ListeNetBases::BaseCourante()));
}

void TFicheMenus::CmdFermerBaseClick() {
  EcnMenus::EffacerCommandeDifferee();
  if (EcnMenus::LireEtat().UnAutreProfesseurEstConnecte)
    FermerFichierDeNotes();
  else
    TGestionnaireFichier::FermerBaseAvecConfirmation(false);
}

bool TFicheMenus::FermerFichierDeNotes() {
  if (!VerFichier::DemanderEnregistrementModifications()) return false;
  PoserMenu(MenuDebut);
  try {
    TGestionnaireFichier::FermerBaseDansInterface();
  } catch (...) {
    // A base the close left open keeps its menu: nothing else would bring it back.
    if (ListeNetBases::EstNetBaseChargee(0)) PoserMenu(MenuCharge);
    throw;
  }
  return true;
}

void TFicheMenus::CmdEnregistrerCopieSauvegardeClick() {
  EcnMenus::GestionnaireDeLaBase(0)->EnregistrerFichierSauvegarde(true, true);
}

// Closing the main window ends the program through the window's own close handling.
void TFicheMenus::CmdQuitterClick() {
  if (TApplication* application = ApplicationVcl::Application())
    if (TFiche* principale = application->MainForm()) principale->Close();
}

void TFicheMenus::Montrer(StringView ANom, bool AVisible) {
  if (TAction* a = Action(ANom)) {
    a->SetVisible(AVisible);
  } else if (TOvMenuItem* i = Item(ANom); i && i->Visible != AVisible) {
    i->Visible = AVisible;
    i->MenuChanged();
  }
}

void TFicheMenus::Activer(StringView ANom, bool AEnabled) {
  if (TAction* a = Action(ANom)) {
    a->SetEnabled(AEnabled && a->OnExecute);
  } else if (TOvMenuItem* i = Item(ANom); i && i->Enabled != AEnabled) {
    i->Enabled = AEnabled;
    i->MenuChanged();
  }
}

void TFicheMenus::MontrerEtActiver(StringView ANom, bool AValeur) {
  Montrer(ANom, AValeur);
  Activer(ANom, AValeur);
}

void TFicheMenus::Libeller(StringView ANom, StringView ALibelle) {
  if (TAction* a = Action(ANom)) {
    a->SetCaption(ALibelle);
  } else if (TOvMenuItem* i = Item(ANom); i && i->Caption != ALibelle) {
    i->Caption = String(ALibelle);
    i->MenuChanged();
  }
}

void TFicheMenus::MontrerSousMenu(StringView ANom, bool ARegle) {
  const TOvMenuItem* i = Item(ANom);
  Montrer(ANom, ARegle && i && i->Count() > 0);
}

bool TFicheMenus::EstVisible(StringView ANom) const {
  const TOvMenuItem* i = Item(ANom);
  return i && i->Visible;
}

void TFicheMenus::ActualiserMenuGeneral() {
  using namespace EcnMenus;
  const TBaseZeroCourante baseZero;
  const TEtatMenus e = LireEtat();
  if (!e.BaseChargee && Fenetre().ActualiserLogo) Fenetre().ActualiserLogo();
  FSelectionCouranteNonVide = (!e.ListeDevoirsActive && e.SelectionListeCourante) ||
                              (e.ListeDevoirsActive && e.SelectionDevoirs) ||
                              (e.RecapBrevetActif && e.SelectionRecapBrevet);
  ActualiserMenuDebut();
  if (e.BaseChargee) {
    ActualiserMenuFichier();
    ActualiserMenuExtraction();
  } else {
    Montrer(u"CmdPasserEnModeConseilDeClasse", false);
  }
  ActualiserMenuAide();
  ActualiserRaccourciColler();
  Libeller(u"CmdAfficherInformationBase", u"A propos de " + e.NomBase);
  // A queued command waits for the interface to be free; it stays queued until a command that
  // opens or builds a base clears it.
  if (CommandeDifferee().Methode && !e.InterfaceOccupee) {
    const TCommandeDifferee c = CommandeDifferee();
    c.Methode(c.Emetteur);
  }
}

void TFicheMenus::ActualiserMenuDebut() {
  MontrerSousMenu(u"ReouvrirUneBaseDebut", true);
  MontrerEtActiver(u"Nouvellebase1", true);
  for (const char16_t* nom : {u"AssistantDeConstructionDeBase1", u"EnvoyerBaseInternet", u"GererProfilsMessagerie1"})
    Montrer(nom, false);
  Montrer(u"ArchiverEtcompacterUnebaseDeb", true);
  Montrer(u"Trait1MenuDebut", EstVisible(u"ArchiverEtcompacterUnebaseDeb"));
  for (const char16_t* nom : {u"CmdTymDebut", u"CmdZTDebut", u"STSWEB1", u"CmdAdministrationUtilisateurs1",
                              u"CmdDebutChangerMotDePasse", u"CmdVerdaneDebut", u"CmdNettoyerLaBaseDebut",
                              u"MenuAssistanceBaseNonChargee"})
    Montrer(nom, false);
  Montrer(u"Trait5MenuDebut", true);
}

void TFicheMenus::ActualiserMenuFichier() {
  using namespace EcnMenus;
  const TEtatMenus e = LireEtat();
  // The class-council command copies the main window's button.
  bool visible = false, actif = false;
  String libelle;
  // Its command runs the button's click, when the window gives one.
  if (TAction* conseil = Action(u"CmdPasserEnModeConseilDeClasse")) {
    if (Fenetre().BtnConseilDeClasseClick)
      conseil->OnExecute = [](TObject*) {
        if (Fenetre().BtnConseilDeClasseClick) Fenetre().BtnConseilDeClasseClick();
      };
    else
      conseil->OnExecute = nullptr;
  }
  if (e.BaseChargee && Fenetre().BoutonConseilDeClasse && Fenetre().BoutonConseilDeClasse(visible, actif, libelle)) {
    Montrer(u"CmdPasserEnModeConseilDeClasse", visible);
    Activer(u"CmdPasserEnModeConseilDeClasse", actif);
    Libeller(u"CmdPasserEnModeConseilDeClasse", libelle);
  } else {
    Montrer(u"CmdPasserEnModeConseilDeClasse", false);
  }
  if (e.BaseChargee) Montrer(u"CmdImprimerDocSpecial", false);
  MontrerEtActiver(u"CmdNouvelleBase", true);
  Montrer(u"AssistantDeConstructionDeBase", !e.UnProfesseurEstConnecte);
  Activer(u"AssistantDeConstructionDeBase", true);
  Montrer(u"CmdChargerBase", true);
  MontrerSousMenu(u"ReouvrirUneBase", true);
  Montrer(u"RecuprerUneBaseCompactee", true);
  Montrer(u"CmdRecupererPhotosCompactees", false);
  MontrerEtActiver(u"CmdFusionnerAvec", false);
  Montrer(u"CmdEnregistrer", true);
  Activer(u"CmdEnregistrer", e.BaseModifiee || e.FichiersGeneresAEnregistrer);
  MontrerEtActiver(u"CmdEnregistrerSous", true);
  MontrerEtActiver(u"ArchiverEtCompacterUneBase", true);
  for (const char16_t* nom : {u"CmdArchiverEtCompacterPhotosEleves", u"CmdCreerCopieBase",
                              u"CmdTelechargerZipPreparationAnneeSuivante", u"CmdFermerBaseClient",
                              u"CmdGererProfilsMessagerie", u"CmdEchangeQuillary", u"Trait2Fichier", u"CmdTym",
                              u"CmdZT", u"CmdSconet", u"CmdStsWeb", u"STSWEB1"})
    Montrer(nom, false);
  MontrerEtActiver(u"CmdMailerBase", e.UnAutreProfesseurEstConnecte);
  Montrer(u"Trait1Fichier", true);
  MontrerSousMenu(u"CmdVERDANE", e.UnAutreProfesseurEstConnecte);
  for (const char16_t* nom : {u"CmdSocleENT", u"CmdNOTANET", u"CmdCoba", u"Trait7Coba"}) Montrer(nom, false);
  Montrer(u"CmdHebergement", e.EstProprietaireDuFichier);
  Montrer(u"CmdUtilitaires", true);
  Montrer(u"CmdModeExclusif", false);
  Montrer(u"Rechercherunebase1", true);
  Montrer(u"CmdRechercherAppreciation", e.UnAutreProfesseurEstConnecte);
  Montrer(u"CmdChangerMotDePasse", true);
  for (const char16_t* nom : {u"CmdModifierSonLoginParProf", u"CmdRendreAnonyme", u"CmdMAJGlobaleSMS"})
    Montrer(nom, false);
  Libeller(u"CmdChangerMotDePasse",
           e.MotDePasseDefini ? u"Modifier le mot de passe..." : u"Définir un mot de passe...");
  MontrerSousMenu(u"CmdAutresImportExport", e.ProprietaireSansPersonnel);
  Montrer(u"Trait9Fichier", e.ImpressionAutorisee);
  Montrer(u"CmdImpressionContexte", e.ImpressionAutorisee);
  Activer(u"CmdImpressionContexte", e.ImpressionAutorisee && e.AffichageImprimable);
  Libeller(u"CmdImprimerDocSpecial", e.GenreListeCourant == 2   ? u"Imprimer les mots de passe des professeurs"
                                     : e.GenreListeCourant == 5 ? u"Imprimer les mots de passe des élèves"
                                                                : u"Imprimer les mots de passe des responsables");
  MontrerEtActiver(u"CmdPublipostage", false);
  MontrerEtActiver(u"CmdEnvoyerSMS", false);
  for (const char16_t* nom : {u"MenuAssistanceBaseNonChargee", u"CmdEnvoyerUneBaseAuSAV", u"CmdParamsInfosDynamiques"})
    Montrer(nom, false);
  Montrer(u"CmdTelechargerManuel", true);
  Montrer(u"MenuAssistance", true);
  MontrerEtActiver(u"CmdFermerBase", e.BaseChargee);
  for (const char16_t* nom : {u"CmdAdministrationUtilisateurs", u"CmdAdministrationUtilisateurs1",
                              u"CmdChangerConnection", u"CmdListeDesSauvegardes", u"BROMCOM1",
                              u"cmdRenouvelermoncontratdhbergementCharge"})
    Montrer(nom, false);
}

void TFicheMenus::ActualiserMenuExtraction() {
  using namespace EcnMenus;
  const TEtatMenus e = LireEtat();
  const auto dansGroupe = [&e](StringView g) { return e.Groupe == g; };
  const auto dansOnglet = [&e](StringView g, StringView o) { return e.Groupe == g && e.Onglet == o; };
  const Integer k = e.GenreListeCourant;
  const bool a = e.ListeDevoirsActive, r = e.RecapBrevetActif, s = e.AffichageServicesActif,
             o = e.ListeOrientationActive;
  const bool eleveVieScolaire = dansOnglet(u"DONNEES", u"ELEVE") && e.Affichage == u"VIESCLOLAIREELEVES";
  const bool selection = SelectionCouranteNonVide();

  bool horsExtraction = k == 4 || e.GroupeActif == 4 || e.GroupeActif == 5 || e.Affichage == u"ABSENCES" ||
                        e.Affichage == u"DISPENSE" || e.Affichage == u"ListeDispense";
  for (const char16_t* onglet : {u"INSPECTEUR", u"PERSONNEL", u"MATIERE", u"PROFESSEUR", u"CLASSE", u"GROUPE",
                                 u"ELEVE", u"RESPONSABLE"})
    horsExtraction = horsExtraction || dansOnglet(u"DONNEES", onglet);
  for (const char16_t* onglet : {u"SAISIEMATIERE", u"SAISIEPROF", u"SAISIECLASSE", u"RELEVE"})
    horsExtraction = horsExtraction || dansOnglet(u"NOTES", onglet);

  bool possible = (e.UnProfesseurEstConnecte && !dansGroupe(u"STAGES"))
                      ? false
                      : (k != 0 || eleveVieScolaire) && !dansGroupe(u"CONSEILDECLASSE");
  if (dansGroupe(u"COMPETENCES"))
    possible = !e.UnProfesseurEstConnecte && dansOnglet(u"COMPETENCES", u"EVALUATION");
  else if (dansGroupe(u"CAHIERDETEXTES"))
    possible = !e.UnProfesseurEstConnecte && dansOnglet(u"CAHIERDETEXTES", u"RECAPITULATIFCDT");

  Montrer(u"TitreRessources", false);
  Montrer(u"CmdDefinirExtraction", a);
  if (TAction* definir = Action(u"CmdDefinirExtraction"))
    definir->SetShortCut(ShortCut(u'F', TShiftState{TShiftStateItem::ssCtrl}));
  Activer(u"CmdDefinirExtraction", a || dansOnglet(u"DONNEES", u"ELEVE"));
  Montrer(u"Trait3Extraction", a);
  Activer(u"MenuExtraction", possible || a || s || r || o);

  const bool commandes = (possible || a || r) && !horsExtraction;
  MontrerEtActiver(u"CmdToutExtraire", commandes);
  Montrer(u"CmdExtraireSelection", commandes);
  Montrer(u"CmdEnleverSelection", commandes);
  const bool surSelection = (e.SelectionDossiers || selection) && commandes;
  Activer(u"CmdExtraireSelection", surSelection);
  Activer(u"CmdEnleverSelection", surSelection);
  Montrer(u"Trait2Extraction", !(a && horsExtraction));

  Montrer(u"CmdExtraireEquipePeda", !a && (possible || !s) && e.GroupeActif != 10 && e.GroupeActif != 12 &&
                                        !eleveVieScolaire && k == 0 && !e.UnPersonnelEstConnecte && !r && !o &&
                                        !dansGroupe(u"COMPETENCES"));
  Activer(u"CmdExtraireEquipePeda", selection && possible && !a && (k == 0 || k == 3 || k == 4 || k == 9));
  Montrer(u"CmdExtraireParMetaMatiere", false);
  Activer(u"CmdExtraireParMetaMatiere", possible && !a && k == 2);

  Montrer(u"CmdExtraireRessourcesNonUtilisees",
          possible && e.GroupeActif == 1 && (k == 0 || k == 9) && !eleveVieScolaire);
  Activer(u"CmdExtraireRessourcesNonUtilisees", possible && (k == 0 || k == 4 || k == 9) && !eleveVieScolaire);
  Libeller(u"CmdExtraireRessourcesNonUtilisees", k == 4 ? LibelleGroupesNonUtilises : LibelleRessourcesNonUtilisees);
  if (k == 4) Libeller(u"TitreRessources", TitreGroupes);

  for (const char16_t* nom : {u"CmdExtraireLesElevesSansPhoto", u"CmdExtraireLesProfsSansPhoto",
                              u"CmdExtraireElevesSansResponsables", u"CmdExtraireResponsablesDesElevesSelectionnes",
                              u"CmdExtraireElevesDesMaitresDeStageSelectionnes"})
    Montrer(nom, false);
  for (const char16_t* nom : {u"CmdExtraireResponsablesDesElevesSelectionnes",
                              u"CmdExtraireElevesDesMaitresDeStageSelectionnes"})
    Activer(nom, EstVisible(nom) && selection);
  Montrer(u"TraitExtractionDevoir", s);
  Montrer(u"CmdExtraireEleves", false);
}

void TFicheMenus::ActualiserRaccourciColler() {
  const EcnMenus::TEtatMenus e = EcnMenus::LireEtat();
  const Integer k = e.GenreListeCourant;
  const bool colle = e.BaseChargee && ((k >= 1 && k <= 5) || k == 8 || k == 10) && e.ListeCouranteAControle &&
                     !e.InterfaceOccupee && EstVisible(u"CmdImporterLePressePapier");
  if (TAction* a = Action(u"CmdImporterLePressePapier"))
    a->SetShortCut(colle ? ShortCut(u'V', TShiftState{TShiftStateItem::ssCtrl}) : TShortCut(0));
}

void TFicheMenus::ActualiserMenusMiseAJour() {
  Montrer(u"CmdTelechargerUneMiseAjour", false);
  Montrer(u"CmdActivationMiseAJourAuto", false);
  Libeller(u"CmdActivationMiseAJourAuto", u"Activer la mise à jour automatique");
}

void TFicheMenus::ActualiserMenuAide() {
  Montrer(u"Apropos1", true);
  Montrer(u"CmdInfosClient", false);
}

TOvMenuItem* TFicheMenus::Ajouter(TMenuItem* AParent, StringView ANom, StringView ALibelle) {
  auto* item = ql::Construire<TOvMenuItem>();
  item->Caption = String(ALibelle);
  AParent->Add(item);
  FItems.emplace(String(ANom), item);
  return item;
}

}  // namespace ql
