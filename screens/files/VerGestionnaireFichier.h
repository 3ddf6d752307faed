// The base-file manager: the one object through which the user interface opens, reads, saves,
// saves under another name, creates, copies, backs up and closes a base file. It wraps one base
// object of the list of open bases, turns every failure of the base layer into a message shown
// through the user-interaction interface, and offers virtual steps that the editions override.
// A manager is short-lived: made for one operation and freed at once; the base object outlives
// it.
#pragma once

#include <functional>

#include "foundation/core/ObjetInterfacable.h"
#include "foundation/core/Type_Version.h"
#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "screens/files/IHMGestionFichier.h"

namespace ql {

class TNetBase;
struct IGestionResultatVerrouillageFichier;
namespace NetBaseClientServeurVER {
struct TDialogueEnregistrement;
}
struct TInfoClasseNetFormatter;

class TGestionnaireFichier : public TObject {
  QL_CLASS(TGestionnaireFichier, TObject)

 public:
  using TClasseNetFormatter = const TInfoClasseNetFormatter*;

  // Keeps the three values; with a name, identifies the file at once (FEchecOuverture tells
  // whether that failed). A nil interaction object means the default one, made for each call.
  TGestionnaireFichier(const String& ANomFichier, IIHMGestionFichier* AIHMGestionFichier,
                       TNetBase* ANetBase);
  ~TGestionnaireFichier() override;

  // The edition's manager, made by the factory the application registered
  // (IInstanciateurGestionnaireFichier); a plain manager when none is registered. Owned by the
  // caller.
  static Possede<TGestionnaireFichier> CreerDepuisApplication(const String& ANomFichier, TNetBase* ANetBase,
                                                              IIHMGestionFichier* AIHMGestionFichier);
  // The interaction object used when none was given.
  static IPtr<IIHMGestionFichier> CreerIHMParDefaut();

  // ---- Class operations: they make and free managers themselves ----
  // Closes the current base (asking), then reads the file into base number ARangBase.
  static bool OuvrirBaseDansInterface(const String& ANomFichier, Cardinal ARangBase,
                                      IGestionResultatVerrouillageFichier* AGestionnaire,
                                      IIHMGestionFichier* AIHMGestionFichier);
  // -1: the current base. True when there was nothing to close or it was closed.
  static bool FermerBaseAvecConfirmation(bool APourQuitter, Integer ARangBase = -1);
  // Closes the interface's base without any question.
  static bool FermerBaseDansInterface();
  // Closes the current base (asking), asks the name of a new base and creates it.
  static bool DemanderEtCreerBase(Cardinal ARangBase, IIHMGestionFichier* AIHMGestionFichier,
                                  IGestionResultatVerrouillageFichier* AGestionnaire);
  // Asks where to copy base ARangBase and copies it there.
  static bool DemanderEtCopierBase(Cardinal ARangBase);
  // Copies the current base's data files under ANom with the extension ".bak"; the outcome is
  // not reported.
  static void CreerCopieBak(const String& ANom);
  // The program's message box (kind, buttons as the class layer's), shown with the current base
  // number 0 for its time; answers the button chosen (6 for Yes).
  static Integer AfficherMessage(Byte AGenre, const String& ATexte, const String& ATitre, Byte ABoutons);
  // Whether the folder is one the edition reserves (current base, backups, archives...).
  static bool EstRepertoireReserve(const String& ARepertoire);

  // ---- Instance operations ----
  bool LireLaBase(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut);
  bool EnregistrerLaBaseCourante();
  // An empty folder lets the base choose where the user starts.
  bool EnregistrerLaBaseSous(const String& ANomRepertoire);
  bool CreerBase(const String& ANomFichier);
  // Next year's base from the one just read; raises on cancel or failure.
  void Nettoyer();

  // ---- Backups and copies ----
  // The ".sauv" backup beside the base (in the executable's folder for a base on a removable
  // drive unless AAutoriseSurAmovible), written through a ".$$$" file.
  bool EnregistrerFichierSauvegarde(bool AAutoriseSurAmovible, bool AAvecMessageErreur);
  bool CreerCopieDeLaBase(const String& ANomCopie, const String& ATitreProgression, String& AStrErreur);
  void NomFichierAssocie(const String& AExtension, bool AAutoriseSurAmovible, String& ANom);
  // Work on names only; raise an Exception saying what went wrong, before anything moved.
  void SupprimerLaBase(const String& ANom);
  void RenommerLaBase(const String& AAncienNom, const String& ANouveauNom);

  // ---- Virtual steps, in their order ----
  // DemanderEnregistrementModifications; the argument is not used.
  virtual bool DemanderEnregistrementAvantFermeture(bool APourQuitter);
  // Year transition (Nettoyer), else the missing-files question, then MAJApresChargementDeBase.
  virtual void TraiterApresLecture(bool AAvecNettoyage, const String& ANomFichierFinalParDefaut);
  virtual void TraiterApresEnregistrerSous();
  // MAJApresChargementDeBase, then the creation in the base's history.
  virtual void TraiterApresCreation();
  // The ".bak" copy, then the base's recorded name.
  virtual void TraiterAvantEnregistrement();
  // Ends the base's unit of work and clears the unsaved-generation flag.
  virtual void TraiterApresEnregistrement();
  virtual void TraiterAvantFermeture() {}
  // Nothing here; the editions' managers bring what shows the base up to date.
  virtual void MAJApresChargementDeBase() {}

  // ---- State ----
  const String& GetNomFichier() const { return FNomFichier; }
  TClasseNetFormatter GetClassFormatter() const { return FClassFormatter; }
  const TypeVersion& GetVersion() const { return FVersion; }
  bool GetEchecOuverture() const { return FEchecOuverture; }
  TNetBase* GetNetBase() const { return FNetBase; }
  IIHMGestionFichier* GetIHMGestionFichier() const { return FIHMGestionFichier.get(); }
  IGestionResultatVerrouillageFichier* GetGestionnaireResultatVerrouillageFichier() const {
    return FGestionnaireResultatVerrouillageFichier.get();
  }
  void SetGestionnaireResultatVerrouillageFichier(IGestionResultatVerrouillageFichier* AGestionnaire);

 protected:
  // The given interaction object, else a default one (kept by the caller for the operation).
  IPtr<IIHMGestionFichier> IHM() const;

 private:
  void IdentifierFichier();
  // Closes without any question; true.
  bool Fermer();
  // After a failure: criteria reset, tables closed, number freed, FNetBase nil.
  void LibererBase();
  // Name, reader class and version taken from the base when its file name changed.
  void ReprendreNomDepuisBase();

  String FNomFichier;
  TClasseNetFormatter FClassFormatter = nullptr;
  TypeVersion FVersion;
  bool FEchecOuverture = false;
  TNetBase* FNetBase = nullptr;
  IPtr<IIHMGestionFichier> FIHMGestionFichier;
  IPtr<IGestionResultatVerrouillageFichier> FGestionnaireResultatVerrouillageFichier;
};

// Process-wide state of the base files' life cycle and its seams towards subsystems above or
// beside it; every seam has a neutral default and tests install doubles.
namespace VerGestionnaireFichier {

// Set by the generation of a teacher grade file; cleared by a save and by a closing.
bool GenerationNonEnregistree();
void DefinirGenerationNonEnregistree(bool AValeur);
// The kind of base construction in progress (0: an empty base), set by the menus' commands.
Integer GenreConstructionBase();
void DefinirGenreConstructionBase(Integer AGenre);

struct TUtilisateurConnecte {
  Integer Genre = 0;
  Cardinal Numero = 0;
};

struct TSeams {
  // The connected user's kind and number given to the base layer. Default: the registered
  // connected-user manager's access mode and user number, 0 and 0 without one.
  std::function<TUtilisateurConnecte()> UtilisateurConnecte;
  // Whether a teacher is connected. Default: false.
  std::function<bool()> UnProfesseurEstConnecte;
  // Resets the three school-life extraction criteria. Default: nothing.
  std::function<void()> ReinitialiserCriteresExtraction;
  // Frees the appreciation assistant's events of a base number. Default: nothing.
  std::function<void(Integer ANumeroBase)> LibererEvenementsAssistantAppreciation;
  // The year-transition options screen; true on OK. Default: false (nothing to build with).
  std::function<bool(TGestionnaireFichier& AGestionnaire)> DemanderOptionsNettoyage;
  // The clean-up of the base for the next year. Default: nothing.
  std::function<void(TNetBase* ANetBase)> NettoyerBasePourAnneeSuivante;
  // Whether the file lies on a removable drive. Default: its volume's block device is marked
  // removable (USB sticks, card readers).
  std::function<bool(const String& ANomFichier)> EstSurDisqueAmovible;
  // The folder of the executable, with its final separator. Default: the real one.
  std::function<String()> RepertoireApplication;
  // The folder the settings name for the user's bases; empty: none. Default: the session
  // setting "RepertoireBases" of the registry.
  std::function<String()> RepertoireBasesReglage;
  // The user's data folder of the program, where the user's bases go by default. Default:
  // "$XDG_DATA_HOME/Orvalis/Quillary/" (~/.local/share without XDG_DATA_HOME).
  std::function<String()> RepertoireDonneesUtilisateur;
  // Now in seconds since 1970 (UTC), for the age of backups. Default: the clock.
  std::function<Int64()> Maintenant;
};
// The seams in force; assign a member to replace it, Reinitialiser puts the defaults back.
TSeams& Seams();
void ReinitialiserSeams();

// The save-as dialog of the product's bases when the user chooses the name: the class layer's
// save dialog with the title, proposed name, folder and filter the base gives; false on cancel.
bool DialogueEnregistrement(NetBaseClientServeurVER::TDialogueEnregistrement& ADialogue);
// Start-up: the product's bases ask the user through DialogueEnregistrement; Finaliser undoes it.
void Initialiser();
void Finaliser();

// Keys asked of the reserved-folder provider, in order.
inline constexpr StringView ClesRepertoiresReserves[] = {u"BASECOURANTE", u"SAUVEGARDE", u"ARCHIVAGE",
                                                         u"ANCIENNESBASESDETRAVAIL", u"TELECHARGEMENT"};

}  // namespace VerGestionnaireFichier

// The provider of reserved folders an edition may register in the extension registry.
struct IFournisseurRepertoiresReserves : virtual IInterface {
  QL_INTERFACE(IFournisseurRepertoiresReserves, "{4CB5C01A-2CE1-4A6D-A918-1B2FACA6E636}")
  // The folder of a key; empty when none.
  virtual String Repertoire(const String& ACle) = 0;
};

}  // namespace ql
