#include "screens/files/VerGestionnaireFichier.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "app/display/I_GestionUtilisateurConnecte.h"
#include "app/frame/ApplicationVerdoBase.h"
#include "app/frame/CmdLine.h"
#include "app/frame/ObjRegistre.h"
#include "database/services/ServiceKel_InformationBase.h"
#include "database/services/ServiceKel_ParametresPropriete.h"
#include "engine/base/DisqueVolumeInformations.h"
#include "engine/base/ListeNetBases.h"
#include "engine/base/ListeNetFormatterClass.h"
#include "engine/base/NetBase.h"
#include "engine/base/NetFormatter.h"
#include "engine/journal/NetInfosFichierEnregistrerSous.h"
#include "engine/journal/OvFile.h"
#include "engine/versions/NetBaseClientServeurVER.h"
#include "engine/versions/VerFormattersQuillary.h"
#include "engine/versions/VerFormattersVerdane.h"
#include "foundation/core/DictionnaireExtensions.h"
#include "foundation/core/I_Progression.h"
#include "foundation/values/LeverErreur.h"
#include "foundation/values/NetException.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/MessageBox.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Systeme.h"
#include "screens/files/VerFichier.h"
#include "ui/dialogs/AffichageResultat.h"
#include "ui/dialogs/OvMessages.h"
#include "ui/vcl/DialoguesFichiers.h"

namespace ql {

namespace VerGestionnaireFichier {

namespace {
bool GGenerationNonEnregistree = false;
Integer GGenreConstructionBase = 0;

TSeams SeamsParDefaut() {
  TSeams s;
  s.UtilisateurConnecte = [] {
    TUtilisateurConnecte u;
    IPtr<IGestionUtilisateurConnecte> gestion;
    if (EssayerGetGestionUtilisateurConnecte(gestion) && gestion) {
      u.Genre = gestion->GetModeAcces();
      u.Numero = gestion->GetNumeroUtilisateur();
    }
    return u;
  };
  s.UnProfesseurEstConnecte = [] { return false; };
  s.ReinitialiserCriteresExtraction = [] {};
  s.LibererEvenementsAssistantAppreciation = [](Integer) {};
  s.DemanderOptionsNettoyage = [](TGestionnaireFichier&) { return false; };
  s.NettoyerBasePourAnneeSuivante = [](TNetBase*) {};
  s.EstSurDisqueAmovible = [](const String& nom) {
    return TDisqueInfos::GetTypeDisque(nom, false) == TypeDisque::tdAmovible;
  };
  s.RepertoireApplication = [] { return TDisqueInfos::GetRepertoireApplication(); };
  s.RepertoireBasesReglage = [] { return ObjRegistre::LireValeurSession(u"RepertoireBases"); };
  s.RepertoireDonneesUtilisateur = [] {
    String base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
      base = Utf8ToString(xdg);
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
      base = Utf8ToString(home) + u"/.local/share";
    return base.empty() ? String() : IncludeTrailingPathDelimiter(base) + u"Orvalis/Quillary/";
  };
  s.Maintenant = [] {
    return static_cast<Int64>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count());
  };
  return s;
}

TSeams& SeamsEnVigueur() {
  static TSeams seams = SeamsParDefaut();
  return seams;
}
}  // namespace

bool GenerationNonEnregistree() { return GGenerationNonEnregistree; }
void DefinirGenerationNonEnregistree(bool AValeur) { GGenerationNonEnregistree = AValeur; }
Integer GenreConstructionBase() { return GGenreConstructionBase; }
void DefinirGenreConstructionBase(Integer AGenre) { GGenreConstructionBase = AGenre; }

TSeams& Seams() { return SeamsEnVigueur(); }
void ReinitialiserSeams() { SeamsEnVigueur() = SeamsParDefaut(); }

bool DialogueEnregistrement(NetBaseClientServeurVER::TDialogueEnregistrement& ADialogue) {
  TSaveDialog dialogue(nullptr);
  dialogue.Title = ADialogue.Titre;
  dialogue.SetFileName(ADialogue.NomFichier);
  dialogue.InitialDir = ADialogue.RepertoireInitial;
  dialogue.SetFilter(ADialogue.Filtre);
  dialogue.DefaultExt = ADialogue.Extension;
  if (!dialogue.Execute() || dialogue.FileName().empty()) return false;
  const String nom = dialogue.FileName();
  if (nom.front() == u'/') {
    ADialogue.RepertoireChoisi = ExtractFileDir(nom);
    ADialogue.NomChoisi = ExtractFileName(nom);
  } else {
    ADialogue.RepertoireChoisi = dialogue.InitialDir;
    ADialogue.NomChoisi = nom;
  }
  return true;
}

void Initialiser() { NetBaseClientServeurVER::Services().DialogueEnregistrement = &DialogueEnregistrement; }
void Finaliser() { NetBaseClientServeurVER::Services().DialogueEnregistrement = nullptr; }

}  // namespace VerGestionnaireFichier

// Unit-local helpers, named after the unit (unity builds).
namespace VerGestionnaireFichier_ {

constexpr Byte ModeProgression = 0x20;
constexpr StringView TitreLectureImpossible = u"Lecture de la base impossible";
constexpr StringView MessageEcritureEnErreur = u"Ecriture du fichier en erreur";
constexpr StringView MessageGenreNonLu = u"Ce fichier n'est pas une base que ce programme sait lire.";

VerGestionnaireFichier::TUtilisateurConnecte Utilisateur() {
  return VerGestionnaireFichier::Seams().UtilisateurConnecte();
}

// Opens a wait window through the interaction object and closes it when the operation ends.
class TFenetreAttente {
 public:
  TFenetreAttente(IIHMGestionFichier* AIHM, const String& ATexte, Byte AMode) {
    if (AIHM) AIHM->CreerProgression(ATexte, AMode, FProgression);
  }
  ~TFenetreAttente() {
    if (!FProgression) return;
    try {
      FProgression->Masquer();
    } catch (...) {
    }
  }
  TFenetreAttente(const TFenetreAttente&) = delete;
  TFenetreAttente& operator=(const TFenetreAttente&) = delete;
  IProgression* get() const { return FProgression.get(); }
  void AuPremierPlan() {
    if (FProgression) FProgression->Afficher();
  }

 private:
  IPtr<IProgression> FProgression;
};

bool EstClasseLectureAcceptee(TGestionnaireFichier::TClasseNetFormatter AClasse) {
  if (!AClasse) return false;
  const TClass classes[] = {TVerFormatterFichierVer::ClassInfo(), TVerFormatterVERMonoFichier::ClassInfo(),
                            TVerFormatterQuillaryMonoFichier::ClassInfo(),
                            TVerFormatterQuillaryAncien::ClassInfo(), TVerFormatterFichierVerAncien::ClassInfo()};
  for (const TClass c : classes)
    if (AClasse->Classe == c) return true;
  return false;
}

// The text an EExceptionNet carries; empty without a result.
String TexteResultatException(EExceptionNet& AException) {
  const IPtr<IResultat> resultat = AException.GetResultat();
  return resultat ? TexteDuResultat(resultat.get()) : String();
}

// The extension of the main (parameters) file of a base; ".ver" when the base has none yet.
String ExtensionParametres(TNetBase* ABase) {
  TNetFichier* principal = ABase ? ABase->GetFichierPrincipal() : nullptr;
  String extension = principal ? principal->GetExtension() : String();
  if (extension.empty() && ABase) extension = ExtractFileExt(ABase->GetNomFichier());
  if (extension.empty()) extension = u".ver";
  return extension;
}

bool Existe(const String& ANom) { return FileExists(ANom) || Systeme::EstLien(ANom); }

// Files (not folders) of the folder whose name without extension is ANomSansExtension.
std::vector<String> FichiersDeMemeNom(const String& ADossier, const String& ANomSansExtension) {
  std::vector<String> resultat;
  std::vector<TEntreeDossier> entrees;
  Systeme::ListerDossier(ADossier, entrees);
  for (const TEntreeDossier& e : entrees) {
    if (e.Genre != TypeEntreeDossier::tedFichier) continue;
    if (ChangeFileExt(e.Nom, u"") != ANomSansExtension) continue;
    resultat.push_back(e.Nom);
  }
  return resultat;
}

// For the time of a year transition's save-as: the dialog refuses last year's own file, which it
// proposes. Saving there would put the emptied base over the only copy of the year just closed.
class TDialogueSansAnneePrecedente {
 public:
  TDialogueSansAnneePrecedente(const String& AAncien, IPtr<IIHMGestionFichier> AIHM)
      : FAvant(NetBaseClientServeurVER::Services().DialogueEnregistrement) {
    if (AAncien.empty() || !FAvant) return;
    NetBaseClientServeurVER::Services().DialogueEnregistrement =
        [avant = FAvant, ancien = TFile::ExpandName(AAncien),
         ihm = std::move(AIHM)](NetBaseClientServeurVER::TDialogueEnregistrement& ADialogue) {
          if (!avant(ADialogue)) return false;
          // The name the base makes of the choice, compared as it tells a save in place.
          String choisi = ADialogue.RepertoireChoisi.empty()
                              ? ADialogue.NomChoisi
                              : IncludeTrailingPathDelimiter(ADialogue.RepertoireChoisi) + ADialogue.NomChoisi;
          if (ExtractFileExt(choisi).empty()) choisi += ADialogue.Extension;
          if (!SameText(TFile::ExpandName(choisi), ancien)) return true;
          if (ihm) ihm->AfficherErreur(u"La base de l'année précédente ne peut pas être remplacée par la nouvelle : "
                                       u"choisissez un autre nom.",
                                       String());
          return false;
        };
  }
  ~TDialogueSansAnneePrecedente() { NetBaseClientServeurVER::Services().DialogueEnregistrement = std::move(FAvant); }
  TDialogueSansAnneePrecedente(const TDialogueSansAnneePrecedente&) = delete;
  TDialogueSansAnneePrecedente& operator=(const TDialogueSansAnneePrecedente&) = delete;

 private:
  std::function<bool(NetBaseClientServeurVER::TDialogueEnregistrement&)> FAvant;
};

}  // namespace VerGestionnaireFichier_

using namespace VerGestionnaireFichier_;

// ---- Construction ----

TGestionnaireFichier::TGestionnaireFichier(const String& ANomFichier, IIHMGestionFichier* AIHMGestionFichier,
                                           TNetBase* ANetBase)
    : FNomFichier(ANomFichier), FNetBase(ANetBase), FIHMGestionFichier(AIHMGestionFichier) {
  if (!FNomFichier.empty()) IdentifierFichier();
}

TGestionnaireFichier::~TGestionnaireFichier() = default;

Possede<TGestionnaireFichier> TGestionnaireFichier::CreerDepuisApplication(const String& ANomFichier,
                                                                          TNetBase* ANetBase,
                                                                          IIHMGestionFichier* AIHMGestionFichier) {
  if (const auto fabrique = TSingletonDictionnaireExtensions::Extension<IInstanciateurGestionnaireFichier>())
    if (TGestionnaireFichier* gestionnaire = fabrique->Instancier(ANomFichier, ANetBase, AIHMGestionFichier))
      return Possede<TGestionnaireFichier>(gestionnaire);
  return CreerPossede<TGestionnaireFichier>(ANomFichier, AIHMGestionFichier, ANetBase);
}

IPtr<IIHMGestionFichier> TGestionnaireFichier::CreerIHMParDefaut() {
  return IPtr<IIHMGestionFichier>(Construire<TIHMGestionFichierAppGraphique>());
}

IPtr<IIHMGestionFichier> TGestionnaireFichier::IHM() const {
  return FIHMGestionFichier ? FIHMGestionFichier : CreerIHMParDefaut();
}

void TGestionnaireFichier::SetGestionnaireResultatVerrouillageFichier(IGestionResultatVerrouillageFichier* AGestionnaire) {
  FGestionnaireResultatVerrouillageFichier = IPtr<IGestionResultatVerrouillageFichier>(AGestionnaire);
}

void TGestionnaireFichier::IdentifierFichier() {
  FEchecOuverture = true;
  try {
    if (!FNetBase) LeverAvecMessage<EExceptionNet>(u"Fichier invalide");
    Integer genre = 0;
    const Integer code = FNetBase->DetecterFichier(FNomFichier, FClassFormatter, genre, FVersion);
    if (code != DetectionFichier::VersionLue) {
      FClassFormatter = nullptr;
      FNetBase->ControlerDetection(code, nullptr, FVersion);
    }
    FEchecOuverture = false;
  } catch (EExceptionNet& e) {
    if (e.GetResultat()) {
      IHM()->AfficherErreur(TexteResultatException(e), String());
    } else if (!IHM()->TraiterException(e)) {
      throw;
    }
  } catch (std::exception& e) {
    if (!IHM()->TraiterException(e)) throw;
  }
}

// ---- Reading ----

void TGestionnaireFichier::LibererBase() {
  VerGestionnaireFichier::Seams().ReinitialiserCriteresExtraction();
  if (!FNetBase) return;
  const Integer numero = FNetBase->GetNumeroBase();
  try {
    FNetBase->FermerBaseXi();
  } catch (...) {
    // The number is freed whatever the closing gave.
  }
  if (ListeNetBases::ObtenirListeNetBases().RangNetBase(FNetBase) >= 0) ListeNetBases::LibererNetBase(numero);
  FNetBase = nullptr;
}

bool TGestionnaireFichier::LireLaBase(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut) {
  if (FEchecOuverture || !FNetBase) {
    LibererBase();
    return false;
  }
  const IPtr<IIHMGestionFichier> ihm = IHM();
  bool reussi = false;
  // The readers recognise later files too: a version beyond the last one this program reads
  // counts as unreadable before any reading starts.
  const bool ulterieure = Type_Version::ComparerVersions(Type_Version::TronquerVersion(FVersion, 3),
                                                          Type_Version::FabriqueVersion({21, 0, 0}, String())) > 0;
  if (EstClasseLectureAcceptee(FClassFormatter) && !ulterieure) {
    try {
      TFenetreAttente attente(ihm.get(), String(), ModeProgression);
      TModeOuvertureFichierDynArray modes;
      if (AAvecNettoyage) modes.push_back(TypeModeOuvertureFichier::GOF_LectureEcriture);
      const auto utilisateur = Utilisateur();
      IPtr<IResultat> resultat;
      FNetBase->LireBase(FNomFichier, modes, resultat, FGestionnaireResultatVerrouillageFichier.get(),
                         utilisateur.Numero, utilisateur.Genre, attente.get());
      reussi = true;
      TraiterApresLecture(AAvecNettoyage, ANomFichierFinalParDefaut);
    } catch (EExceptionAbandonLecture& e) {
      reussi = false;
      ihm->AfficherErreur(e.Message(), e.Titre());
    } catch (EExceptionNet& e) {
      reussi = false;
      if (e.GetResultat()) ihm->AfficherErreur(TexteResultatException(e), String(TitreLectureImpossible));
    } catch (std::exception& e) {
      reussi = false;
      ihm->AfficherErreur(MessageException(e), String(TitreLectureImpossible));
    }
  } else if (ulterieure) {
    ihm->AfficherErreur(String(NetException::RS_LectureImpossibleVersionUlterieure),
                        String(TitreLectureImpossible));
  } else {
    // A file of a kind this edition does not read (another product's base): refused, and
    // said, as every other refusal.
    ihm->AfficherErreur(String(MessageGenreNonLu), String(TitreLectureImpossible));
  }
  if (!reussi) LibererBase();
  return reussi;
}

void TGestionnaireFichier::TraiterApresLecture(bool AAvecNettoyage, const String&) {
  if (AAvecNettoyage) {
    Nettoyer();
    return;
  }
  const TypeVersion versionFichier = Type_Version::TronquerVersion(FNetBase->GetVersionFichier(), 3);
  const TypeVersion versionProgramme = Type_Version::TronquerVersion(FNetBase->GetVersionApplication(), 3);
  if (Type_Version::ComparerVersions(versionFichier, versionProgramme) >= 0) {
    const Integer manquants = FNetBase->GetNombreFichiersAbsents();
    if (manquants > 0) {
      const String texte =
          Format(u"%s fichier(s) sont manquants, les données qu'ils contiennent ne seront pas présentes dans la "
                 u"base. \r\nÊtes-vous sûr de vouloir ouvrir la base ?",
                 {IntToStr(manquants)});
      if (AfficherMessage(gbmConfirmation, texte, u"Base de données incomplète",
                          Bouton(bmOui) | Bouton(bmNon)) != IDYES)
        throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux);
    }
  }
  MAJApresChargementDeBase();
}

void TGestionnaireFichier::Nettoyer() {
  constexpr StringView annulation = u"Annulation de la construction de la base à partir de celle de l'année précédente";
  constexpr StringView echec = u"Echec de la construction de la base à partir de celle de l'année précédente";
  auto& seams = VerGestionnaireFichier::Seams();
  StringView message = annulation;
  if (seams.DemanderOptionsNettoyage(*this)) {
    seams.NettoyerBasePourAnneeSuivante(FNetBase);
    bool enregistree = false;
    {
      const TDialogueSansAnneePrecedente garde(FNetBase ? FNetBase->GetNomFichier() : String(), IHM());
      enregistree = EnregistrerLaBaseSous(String());
    }
    if (enregistree) {
      if (TListeProxiesServicesInvocables* registre = FNetBase ? FNetBase->GetListeProxies() : nullptr)
        if (const auto service = GetServiceInformationBase(registre)) {
          Cardinal numero = 0;
          service->Creer(TypeInfoBaseOperation::IBO_CreationDepuisAncienneBase, numero);
        }
      return;
    }
    message = echec;
  }
  seams.ReinitialiserCriteresExtraction();
  throw Exception(String(message));
}

// ---- Saving ----

bool TGestionnaireFichier::EnregistrerLaBaseCourante() {
  const IPtr<IIHMGestionFichier> ihm = IHM();
  bool resultat = false;
  try {
    TraiterAvantEnregistrement();
    TFenetreAttente attente(ihm.get(), u"Enregistrement en cours ...", ModeProgression);
    TNetFichier* principal = FNetBase ? FNetBase->GetFichierPrincipal() : nullptr;
    if (principal && !FNetBase->GetNomFichier().empty() && principal->Existe()) {
      attente.AuPremierPlan();
      const auto utilisateur = Utilisateur();
      IPtr<IResultat> erreur;
      FNetBase->Enregistrer(utilisateur.Genre, utilisateur.Numero, erreur,
                            FGestionnaireResultatVerrouillageFichier.get(), 1, attente.get());
      // A write that gathered errors did not save the base.
      if (erreur && erreur->EstErreur()) LeverAvecResultat<EExceptionEcritureFichier>(erreur.get());
      resultat = true;
      TraiterApresEnregistrement();
    } else {
      resultat = EnregistrerLaBaseSous(String());
    }
  } catch (EExceptionEcritureFichier&) {
    resultat = false;
    ihm->AfficherErreur(String(MessageEcritureEnErreur), String());
  } catch (EExceptionNet& e) {
    resultat = false;
    if (e.GetResultat()) ihm->AfficherErreur(TexteResultatException(e), String());
  } catch (std::exception& e) {
    resultat = false;
    if (!ihm->TraiterException(e)) throw;
  }
  return resultat;
}

void TGestionnaireFichier::TraiterAvantEnregistrement() {
  if (!FNetBase) return;
  CreerCopieBak(FNetBase->GetNomFichier());
  if (VerGestionnaireFichier::Seams().UnProfesseurEstConnecte()) return;
  TListeProxiesServicesInvocables* registre = FNetBase->GetListeProxies();
  if (!registre) return;
  const auto service = GetServiceParametresPropriete(registre);
  if (!service) return;
  TNetFichier* principal = FNetBase->GetFichierPrincipal();
  String nom = principal ? principal->GetNomFichier() : FNetBase->GetNomFichier();
  if (nom == u"Sans_Nom") nom.clear();
  service->ModifierNomBaseVerdane(nom);
}

void TGestionnaireFichier::TraiterApresEnregistrement() {
  if (FNetBase) FNetBase->GetSessionDeTravail()->Fermer();
  VerGestionnaireFichier::DefinirGenerationNonEnregistree(false);
}

void TGestionnaireFichier::ReprendreNomDepuisBase() {
  if (!FNetBase || FNetBase->GetNomFichier() == FNomFichier) return;
  FNomFichier = FNetBase->GetNomFichier();
  FClassFormatter = nullptr;
  if (const auto liste = QueryAs<IListeNetFormatterClass>(FNetBase->GetGestionnaireFichier()))
    FClassFormatter = liste->GetClasseEcriture();
  FVersion = FNetBase->GetVersionFichier();
}

bool TGestionnaireFichier::EnregistrerLaBaseSous(const String& ANomRepertoire) {
  const IPtr<IIHMGestionFichier> ihm = IHM();
  bool resultat = false;
  try {
    if (!FNetBase) return false;
    TInfosFichierEnregistrerSous* infos = ihm->GetInfosEnregistrerSous(ANomRepertoire);
    TFenetreAttente attente(ihm.get(), String(), ModeProgression);
    const auto utilisateur = Utilisateur();
    IPtr<IErreur> erreur;
    FNetBase->EnregistrerSous({}, attente.get(), erreur, FGestionnaireResultatVerrouillageFichier.get(), infos,
                              true, true, TNetBase::GetExtensionsFichiersTechniques(), utilisateur.Numero,
                              utilisateur.Genre);
    resultat = true;
    ReprendreNomDepuisBase();
    TraiterApresEnregistrerSous();
  } catch (EExceptionAbandonUtilisateur&) {
    resultat = false;
  } catch (EExceptionEcritureFichier&) {
    resultat = false;
    ihm->AfficherErreur(String(MessageEcritureEnErreur), String());
  } catch (std::exception& e) {
    resultat = false;
    ihm->AfficherErreur(MessageException(e), String());
  }
  return resultat;
}

void TGestionnaireFichier::TraiterApresEnregistrerSous() { MAJApresChargementDeBase(); }

// ---- Creating ----

bool TGestionnaireFichier::CreerBase(const String& ANomFichier) {
  const IPtr<IIHMGestionFichier> ihm = IHM();
  bool resultat = false;
  try {
    if (!FNetBase) return false;
    TFenetreAttente attente(ihm.get(), String(), ModeProgression);
    const auto utilisateur = Utilisateur();
    IPtr<IErreur> erreur;
    FNetBase->CreerNouvelleBase(ANomFichier, {}, erreur, FGestionnaireResultatVerrouillageFichier.get(),
                                utilisateur.Numero, utilisateur.Genre, attente.get());
    resultat = true;
    ReprendreNomDepuisBase();
    TraiterApresCreation();
  } catch (std::exception& e) {
    resultat = false;
    if (!ihm->TraiterException(e)) throw;
  }
  return resultat;
}

void TGestionnaireFichier::TraiterApresCreation() {
  MAJApresChargementDeBase();
  if (TListeProxiesServicesInvocables* registre = FNetBase ? FNetBase->GetListeProxies() : nullptr)
    if (const auto service = GetServiceInformationBase(registre)) {
      Cardinal numero = 0;
      service->Creer(TypeInfoBaseOperation::IBO_Creation, numero);
    }
}

bool TGestionnaireFichier::DemanderEtCreerBase(Cardinal ARangBase, IIHMGestionFichier* AIHMGestionFichier,
                                               IGestionResultatVerrouillageFichier* AGestionnaire) {
  VerGestionnaireFichier::DefinirGenreConstructionBase(0);
  if (!FermerBaseAvecConfirmation(false, -1)) return false;
  const IPtr<IIHMGestionFichier> ihm(AIHMGestionFichier ? IPtr<IIHMGestionFichier>(AIHMGestionFichier)
                                                        : CreerIHMParDefaut());
  String repertoire;
  VerFichier::RepertoireBases(String(), repertoire);
  TNetBase* base = ListeNetBases::ObtenirNetBase(static_cast<Integer>(ARangBase));
  const String extension = ExtensionParametres(base);
  String nom;
  if (!ihm->DemanderNomNouvelleBase(nom, repertoire, extension)) return false;
  if (FileExists(nom)) {
    if (!ihm->ConfirmerRemplacement()) return false;
    CreerCopieBak(nom);
  }
  const Possede<TGestionnaireFichier> gestionnaire =
      CreerDepuisApplication(String(), base, AIHMGestionFichier);
  gestionnaire->SetGestionnaireResultatVerrouillageFichier(AGestionnaire);
  return gestionnaire->CreerBase(nom);
}

// ---- Opening and closing ----

bool TGestionnaireFichier::OuvrirBaseDansInterface(const String& ANomFichier, Cardinal ARangBase,
                                                   IGestionResultatVerrouillageFichier* AGestionnaire,
                                                   IIHMGestionFichier* AIHMGestionFichier) {
  const IPtr<IIHMGestionFichier> ihm(AIHMGestionFichier ? IPtr<IIHMGestionFichier>(AIHMGestionFichier)
                                                        : CreerIHMParDefaut());
  if (!FermerBaseAvecConfirmation(false, -1)) return false;
  TNetBase* base = ListeNetBases::ObtenirNetBase(static_cast<Integer>(ARangBase));
  const Possede<TGestionnaireFichier> gestionnaire = CreerDepuisApplication(ANomFichier, base, ihm.get());
  gestionnaire->SetGestionnaireResultatVerrouillageFichier(AGestionnaire);
  return gestionnaire->LireLaBase(false, String());
}

bool TGestionnaireFichier::FermerBaseAvecConfirmation(bool APourQuitter, Integer ARangBase) {
  const Integer numero = ARangBase == -1 ? ListeNetBases::BaseCourante() : ARangBase;
  if (numero < 0 || !ListeNetBases::EstNetBaseChargee(numero)) return true;
  const Possede<TGestionnaireFichier> gestionnaire =
      CreerDepuisApplication(String(), ListeNetBases::ObtenirNetBase(numero), nullptr);
  if (CmdLine::ParametrePresent(u"UnitTests") || gestionnaire->DemanderEnregistrementAvantFermeture(APourQuitter)) {
    const bool resultat = gestionnaire->Fermer();
    VerGestionnaireFichier::DefinirGenerationNonEnregistree(false);
    if (ListeNetBases::EstNetBaseAssignee(numero)) ListeNetBases::LibererNetBase(numero);
    return resultat;
  }
  return false;
}

bool TGestionnaireFichier::FermerBaseDansInterface() {
  if (!ListeNetBases::EstNetBaseAssignee(0) || !ListeNetBases::EstNetBaseAssignee(ListeNetBases::BaseCourante()))
    return true;
  const Possede<TGestionnaireFichier> gestionnaire =
      CreerDepuisApplication(String(), ListeNetBases::ObtenirNetBaseCourante(), nullptr);
  return gestionnaire->Fermer();
}

bool TGestionnaireFichier::DemanderEnregistrementAvantFermeture(bool) {
  return VerFichier::DemanderEnregistrementModifications();
}

bool TGestionnaireFichier::Fermer() {
  VerGestionnaireFichier::Seams().ReinitialiserCriteresExtraction();
  if (!FNetBase) return true;
  const Integer numero = FNetBase->GetNumeroBase();
  if (FNetBase->EstChargee()) {
    FNetBase->Fermer();  // the base no longer counts as modified
    const IPtr<IIHMGestionFichier> ihm = IHM();
    TFenetreAttente attente(ihm.get(), u"Enregistrement des paramètres utilisateur", 2);
    TraiterAvantFermeture();
    const auto utilisateur = Utilisateur();
    FNetBase->Fermer(true, utilisateur.Genre, attente.get(), utilisateur.Numero);
  }
  if (ListeNetBases::ObtenirListeNetBases().RangNetBase(FNetBase) >= 0) ListeNetBases::LibererNetBase(numero);
  FNetBase = nullptr;
  VerGestionnaireFichier::Seams().LibererEvenementsAssistantAppreciation(numero);
  return true;
}

// ---- Messages ----

Integer TGestionnaireFichier::AfficherMessage(Byte AGenre, const String& ATexte, const String& ATitre,
                                              Byte ABoutons) {
  const Integer courante = ListeNetBases::BaseCourante();
  ListeNetBases::ChangerBaseCourante(0);
  struct TRestauration {
    Integer Numero;
    ~TRestauration() { ListeNetBases::ChangerBaseCourante(Numero); }
  } restauration{courante};
  return AfficherBoiteMessage(true, ATexte, ATitre, AGenre, ABoutons);
}

// ---- Backups, copies, removal and renaming ----

void TGestionnaireFichier::NomFichierAssocie(const String& AExtension, bool AAutoriseSurAmovible, String& ANom) {
  ANom.clear();
  if (!FNetBase || FNetBase->GetNomFichier().empty()) return;
  String depart = FNetBase->GetNomFichier();
  auto& seams = VerGestionnaireFichier::Seams();
  if (!AAutoriseSurAmovible && seams.EstSurDisqueAmovible(depart))
    depart = IncludeTrailingPathDelimiter(seams.RepertoireApplication()) + ExtractFileName(depart);
  ANom = ChangeFileExt(depart, AExtension);
}

bool TGestionnaireFichier::EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur) {
  String nomSauvegarde;
  NomFichierAssocie(u".sauv", AAutoriseSurAmovible, nomSauvegarde);
  if (nomSauvegarde.empty()) return false;
  const String nomTemporaire = ChangeFileExt(nomSauvegarde, u".$$$");
  ISessionDeTravail* session = FNetBase->GetSessionDeTravail();
  const bool sessionOuverte = session->EstOuverte();
  // The unit of work goes on after the backup as it was before.
  struct TReprise {
    ISessionDeTravail* Session;
    bool Ouverte;
    ~TReprise() {
      if (Ouverte && !Session->EstOuverte()) Session->Ouvrir();
    }
  } reprise{session, sessionOuverte};
  String erreur;
  if (CreerCopieDeLaBase(nomTemporaire, u"Sauvegarde en cours", erreur)) {
    // The rename replaces an old backup file in one step, so a failure keeps it; a link or a
    // folder of that name has to go first.
    const bool aRetirer = Systeme::EstLien(nomSauvegarde) || DirectoryExists(nomSauvegarde);
    if ((!aRetirer || SupprimerFichierOuLien(nomSauvegarde)) && RenameFile(nomTemporaire, nomSauvegarde)) return true;
    // The temporary file never outlives the backup.
    DeleteFile(nomTemporaire);
    return false;
  }
  if (AAvecMessageErreur) AfficherMessage(gbmInformation, u"Erreur de la génération du fichier de sauvegarde", String(), Bouton(bmValider));
  DeleteFile(nomTemporaire);
  return false;
}

bool TGestionnaireFichier::CreerCopieDeLaBase(const String& ANomCopie, const String& ATitreProgression, String& AStrErreur) {
  AStrErreur.clear();
  const IPtr<IIHMGestionFichier> ihm = IHM();
  TFenetreAttente attente(ihm.get(), ATitreProgression, 2);
  if (!ATitreProgression.empty()) attente.AuPremierPlan();
  try {
    if (!FNetBase) LeverAvecMessage<EExceptionNet>(u"Aucune base à copier");
    std::vector<String> exclues = TNetBase::GetExtensionsFichiersTechniques();
    exclues.push_back(u".sauv");
    exclues.push_back(u".arch");
    IPtr<IResultat> resultat;
    FNetBase->EnregistrerUneCopieSous(ANomCopie, exclues, resultat, false, true, true);
    if (resultat && resultat->EstErreur()) LeverAvecResultat<EExceptionNet>(resultat.get());
    return true;
  } catch (EExceptionNet& e) {
    AStrErreur = TexteResultatException(e);
    ihm->AfficherErreur(AStrErreur, String());
  } catch (std::exception& e) {
    AStrErreur = MessageException(e);
  }
  return false;
}

void TGestionnaireFichier::CreerCopieBak(const String& ANom) {
  // Never makes a base object for a number that has none.
  if (ANom.empty() || !ListeNetBases::EstNetBaseChargee(ListeNetBases::BaseCourante())) return;
  TNetBase* base = ListeNetBases::ObtenirNetBaseCourante();
  if (!base || base->GetNomFichier().empty()) return;
  try {
    IPtr<IErreur> erreur;
    base->CopierFichiersVers(ChangeFileExt(ANom, u".bak"), erreur);
  } catch (std::exception&) {
    // A missing ".bak" never stops what it protects.
  }
}

bool TGestionnaireFichier::DemanderEtCopierBase(Cardinal ARangBase) {
  const Integer numero = static_cast<Integer>(ARangBase);
  // Only a loaded base has something to copy.
  if (!ListeNetBases::EstNetBaseChargee(numero)) return false;
  TNetBase* base = ListeNetBases::ObtenirNetBase(numero);
  const String extension = ExtensionParametres(base);
  TSaveDialog dialogue(nullptr);
  dialogue.Title = u"Créer une copie de la base";
  dialogue.SetFileName(ChangeFileExt(u"Copie_" + ExtractFileName(base ? base->GetNomFichier() : String()), extension));
  const String memorise = ObjRegistre::LireValeurSession(u"RepertoireCopieDeBase");
  dialogue.InitialDir = !memorise.empty() ? memorise : ExtractFilePath(base ? base->GetNomFichier() : String());
  dialogue.SetFilter(Format(u"(*%s)|*%s", {extension, extension}));
  if (!dialogue.Execute()) return false;
  String cible = dialogue.FileName();
  if (!cible.empty() && cible.front() != u'/') cible = IncludeTrailingPathDelimiter(dialogue.InitialDir) + cible;
  if (ExtractFileExt(cible).empty()) cible += extension;
  struct TMemorisation {
    String Dossier;
    ~TMemorisation() {
      try {
        ObjRegistre::EcrireValeurSession(u"RepertoireCopieDeBase", Dossier);
      } catch (...) {
      }
    }
  } memorisation{ExtractFileDir(cible)};
  if (FileExists(cible)) {
    if (AfficherMessage(gbmConfirmation, u"Le fichier existe déjà, voulez-vous le remplacer ?", String(),
                        Bouton(bmOui) | Bouton(bmNon)) != IDYES)
      return false;
    CreerCopieBak(cible);
  }
  const Possede<TGestionnaireFichier> gestionnaire = CreerDepuisApplication(String(), base, nullptr);
  String erreur;
  return gestionnaire->CreerCopieDeLaBase(cible, u"Copie de la base", erreur);
}

void TGestionnaireFichier::SupprimerLaBase(const String& ANom) {
  const String dossier = ExtractFileDir(ANom);
  if (!DirectoryExists(dossier)) throw Exception(u"Impossible de supprimer la base (répertoire inexistant)");
  const String extension = LowerCase(ExtractFileExt(ANom));
  if (extension != u".ver" && extension != u".hver" && extension != u".sauv" && extension != u".arch")
    throw Exception(u"Suppression impossible : Le nom de fichier n'est pas celui d'une base verdane");
  if (!Existe(ANom)) throw Exception(u"Suppression impossible : la base n'existe pas");
  if (extension == u".sauv" || extension == u".arch") {
    TInfosFichier infos;
    if (Systeme::InfosFichier(ANom, infos) == 0) {
      // Without a creation time the file system gives, its last change stands for it.
      const Int64 secondes = infos.NaissanceConnue ? infos.NaissanceSecondes : infos.ModificationSecondes;
      const Int64 ecart = VerGestionnaireFichier::Seams().Maintenant() - secondes;
      const Int64 jours = ecart >= 0 ? ecart / 86400 : -((-ecart + 86399) / 86400);
      if (jours <= 15) throw Exception(u"Les sauvegardes et archives des 15 derniers jours ne sont pas supprimables.");
    }
  }
  const auto echec = [](const String& nom) {
    return Exception(Format(u"Impossible de supprimer le fichier %0:s de la base", {ExtractFileName(nom)}));
  };
  const String repertoire = IncludeTrailingPathDelimiter(dossier);
  const std::vector<String> compagnons = FichiersDeMemeNom(repertoire, ChangeFileExt(ExtractFileName(ANom), u""));
  // A backup or archive written beside its base shares the base's name: the files of that name
  // are then the base's own, and only the backup goes.
  const bool aCoteDUneBase = (extension == u".sauv" || extension == u".arch") &&
                           std::any_of(compagnons.begin(), compagnons.end(), [](const String& nom) {
                             const String e = LowerCase(ExtractFileExt(nom));
                             return e == u".ver" || e == u".hver" || e == u".vqx";
                           });
  if (!SupprimerFichierOuLien(ANom)) throw echec(ANom);
  if (!aCoteDUneBase)
    for (const String& nom : compagnons)
      if (nom != ExtractFileName(ANom) && !DeleteFile(repertoire + nom)) throw echec(nom);
  if (!EstRepertoireReserve(dossier)) RemoveDir(dossier);
}

void TGestionnaireFichier::RenommerLaBase(const String& AAncienNom, const String& ANouveauNom) {
  const String dossier = ExtractFileDir(AAncienNom);
  if (!DirectoryExists(dossier)) throw Exception(u"Impossible de renommer la base (répertoire inexistant)");
  if (LowerCase(ExtractFileExt(AAncienNom)) != u".ver")
    throw Exception(u"Le nom de fichier n'est pas celui d'une base verdane");
  if (!FileExists(AAncienNom)) throw Exception(u"La base n'existe pas");
  // A rename replaces what bears the new name: never the files of another base.
  if ((Existe(ANouveauNom) && ANouveauNom != AAncienNom) || !RenameFile(AAncienNom, ANouveauNom))
    throw Exception(u"Impossible de renommer la base");
  const String repertoire = IncludeTrailingPathDelimiter(dossier);
  for (const String& nom : FichiersDeMemeNom(repertoire, ChangeFileExt(ExtractFileName(AAncienNom), u""))) {
    const String cible = ChangeFileExt(ANouveauNom, ExtractFileExt(nom));
    if (!Existe(cible)) RenameFile(repertoire + nom, cible);
  }
}

bool TGestionnaireFichier::EstRepertoireReserve(const String& ARepertoire) {
  const auto fournisseur = TSingletonDictionnaireExtensions::Extension<IFournisseurRepertoiresReserves>();
  if (!fournisseur) return false;
  const String complet = ExcludeTrailingPathDelimiter(ExpandFileName(ARepertoire));
  for (const StringView cle : VerGestionnaireFichier::ClesRepertoiresReserves) {
    const String dossier = fournisseur->Repertoire(String(cle));
    if (!dossier.empty() && ExcludeTrailingPathDelimiter(ExpandFileName(dossier)) == complet) return true;
  }
  return false;
}

}  // namespace ql
