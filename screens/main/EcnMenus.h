// The menus form of the main window: never shown, it owns the two main menus (the start menu
// while no base is open, the base menu while one is), every menu command as an action of its
// action list, and the idle refresh that shows, hides and enables them.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

#include "platform/rtl/String.h"
#include "ui/vcl/Controles.h"

namespace ql {

class TAction;
class TActionList;
class TImageList;
class TMenuItem;
class TOvMainMenu;
class TOvMenuItem;
class TOvPopupMenu;
class TOpenDialog;

namespace VerGestionMenuContextuelListe {
struct TMenusFiche;
}

class TFicheMenus : public TFiche {
  QL_CLASS(TFicheMenus, TFiche)

 public:
  // Builds the menus and their commands (FormCreate); the form becomes the process-wide one.
  explicit TFicheMenus(TComposant* AOwner);
  // FormDestroy: the accessor answers nil again.
  ~TFicheMenus() override;
  // The constructor function the skin manager creates forms from.
  static TFiche* Creer(TComposant* AOwner);

  // The start menu (no base open) and the base menu (Tag 1).
  TOvMainMenu* MenuDebut = nullptr;
  TOvMainMenu* MenuCharge = nullptr;
  // Recently opened grade files, filled by the reopen manager.
  TOvPopupMenu* PopupReouvrir = nullptr;
  // The main menu's pictures (MenuCharge's).
  TImageList* ImagesMenu = nullptr;
  // Every command of both menus, one action per command item, named after the item.
  TActionList* Commandes = nullptr;

  TOvMenuItem* FileMenu = nullptr;
  TOvMenuItem* Editer1 = nullptr;
  TOvMenuItem* MenuExtraction = nullptr;
  TOvMenuItem* Options1 = nullptr;

  // The shared commands the lists' context menus offer too.
  TAction* CmdAffecterExamenScolaire = nullptr;
  TAction* CmdSupprimerSelection = nullptr;
  TAction* CmdToutSelectionner = nullptr;
  TAction* CmdToutExtraire = nullptr;
  TAction* CmdExtraireSelection = nullptr;
  TAction* CmdEnleverSelection = nullptr;

  // The item of that name (either menu), nil when none.
  TOvMenuItem* Item(StringView ANom) const;
  // The action of the command item of that name, nil for an item without command.
  TAction* Action(StringView ANom) const;
  // The class library's integer Tag of an item (0 when none was given).
  Integer TagItem(StringView ANom) const;
  // The menu the main window shows (MenuDebut at creation).
  TOvMainMenu* MenuCourant() const { return FMenuCourant; }
  void PoserMenu(TOvMainMenu* AMenu);
  // A key of the main window: runs the command of the shown menu with that short-cut when it is
  // visible and enabled (brought up to date first); true when one has it. The other menu's
  // commands never answer.
  bool IsShortCut(Word AShortCut);

  // What the context-menu manager reads of the form.
  const VerGestionMenuContextuelListe::TMenusFiche& MenusFiche() const { return *FMenusFiche; }

  // The idle refresh of the menus (called by the application's idle handler) and its parts. It
  // works on base 0, whatever base is current, and gives the current number back, also when a
  // rule raises.
  void ActualiserMenuGeneral();
  void ActualiserMenuDebut();
  void ActualiserMenuFichier();
  void ActualiserMenuExtraction();
  void ActualiserRaccourciColler();
  void ActualiserMenusMiseAJour();
  void ActualiserMenuAide();

  // Opens that grade file in the current base slot; false when it is not reachable (reported)
  // or could not be opened.
  bool CmdChargerBaseAvecLeNom(const String& ANomFichier);
  // Opens the recent file at that position of the recent-files list (from 1).
  void RechargerBaseNumero(Integer APosition);
  // Closes the open grade file from the teacher's side; false when the user cancelled.
  bool FermerFichierDeNotes();
  // The three reopen lists (under ReouvrirUneBase, ReouvrirUneBaseDebut and PopupReouvrir) made
  // again for the number of entries the settings ask, then refreshed.
  void ReconstruireListesReouvrir();
  // Each reopen list's entries with their file's date; the stored list tidied.
  void RafraichirListesReouvrir();
  // The open dialog of the File commands.
  TOpenDialog* OpenDialog = nullptr;

 private:
  void ConstruireMenus();
  TOvMenuItem* Ajouter(TMenuItem* AParent, StringView ANom, StringView ALibelle);
  // Shows, enables, captions an item: through its action for a command (a command without
  // handler stays disabled), the item itself otherwise; unknown names are passed over.
  void Montrer(StringView ANom, bool AVisible);
  void Activer(StringView ANom, bool AEnabled);
  void MontrerEtActiver(StringView ANom, bool AValeur);
  // A sub-menu is shown by its rule only when it holds items (an empty one would read as a
  // title).
  void MontrerSousMenu(StringView ANom, bool ARegle);
  void Libeller(StringView ANom, StringView ALibelle);
  bool EstVisible(StringView ANom) const;
  // Gives a command its handler (both menus' items of that command when named twice).
  void Brancher(std::initializer_list<const char16_t*> ANoms, void (TFicheMenus::*AMethode)());

  // File commands.
  void CmdChargerBaseClick();
  void CmdNettoyerLaBaseClick();
  // The open dialog on the most recent grade file (its name only when it still exists).
  void PreparerOuverture(StringView AFiltre);
  // Opens a full name through the base-file manager, or says it is out of reach.
  bool OuvrirSiAccessible(const String& ANomFichier);
  void CmdNouvelleBaseClick();
  void CmdEnregistrerClick();
  void CmdEnregistrerSousClick();
  void CmdCreerCopieBaseClick();
  void CmdFermerBaseClick();
  void CmdEnregistrerCopieSauvegardeClick();
  void CmdQuitterClick();

  std::map<String, TOvMenuItem*, std::less<>> FItems;
  std::map<String, TAction*, std::less<>> FActions;
  std::map<String, Integer, std::less<>> FTags;
  std::unique_ptr<VerGestionMenuContextuelListe::TMenusFiche> FMenusFiche;
  TOvMainMenu* FMenuCourant = nullptr;
  std::array<std::array<TMenuItem*, 22>, 3> FListesReouvrir{};
};

namespace EcnMenus {

// The menus form, nil before it is made and after it is freed.
TFicheMenus* FicheMenus();

// What the form asks of the main window, installed by the main window (each part may be empty).
struct TFenetrePrincipale {
  // Shows that menu as the window's menu bar.
  std::function<void(TOvMainMenu*)> PoserMenu;
  // Refreshes the home frame (no base loaded).
  std::function<void()> ActualiserLogo;
  // The class-council button: false when the window has none; else its state and caption.
  std::function<bool(bool& AVisible, bool& AEnabled, String& ALibelle)> BoutonConseilDeClasse;
  // The class-council button's click.
  std::function<void()> BtnConseilDeClasseClick;
};
void DefinirFenetrePrincipale(TFenetrePrincipale AFenetre);

// What the refresh reads of the program: base 0, the connected user, the current display and
// its list. The default reader knows base 0 from the list of open bases, the connected teacher
// and the unsaved generated files from the base-file life cycle, the display on show and its
// list kind from the display engine, the active workspace, and whether an entry is in progress;
// what the screens and the users layer will tell stays at these defaults until they are there.
struct TEtatMenus {
  bool BaseChargee = false;
  bool BaseModifiee = false;
  String NomBase;
  // Generated teacher grade files wait to be saved.
  bool FichiersGeneresAEnregistrer = false;
  // A user number is set; the administrator; a real teacher other than the administrator; a
  // staff member; the administrator or nobody, and no staff member.
  bool UnProfesseurEstConnecte = false;
  bool EstProprietaireDuFichier = false;
  bool UnAutreProfesseurEstConnecte = false;
  bool UnPersonnelEstConnecte = false;
  bool ProprietaireSansPersonnel = true;
  bool MotDePasseDefini = false;
  // The current display's workspace, tab and display identifiers (empty: none), the active
  // workspace code (1 data, 3 grades, 4 report cards, 5 results, 13 class council).
  String Groupe, Onglet, Affichage;
  Integer GroupeActif = 0;
  // The current list kind (GL_Aucune 0 ... GL_Inspecteur 10), whether that kind has a list
  // control, whether its remembered selection is empty.
  Integer GenreListeCourant = 0;
  bool ListeCouranteAControle = false;
  bool SelectionListeCourante = false;
  // The screens the rules name: the assignments list, the brevet recap, the teaching-services
  // screen, the orientation list, the pupil dossier's selection.
  bool ListeDevoirsActive = false;
  bool SelectionDevoirs = false;
  bool RecapBrevetActif = false;
  bool SelectionRecapBrevet = false;
  bool AffichageServicesActif = false;
  bool ListeOrientationActive = false;
  bool SelectionDossiers = false;
  // Printing allowed by base 0's single-user parameters; the current display can be printed.
  bool ImpressionAutorisee = false;
  bool AffichageImprimable = false;
  bool InterfaceOccupee = false;
};
using TLecteurEtat = std::function<TEtatMenus()>;
// Replaces the reader (tests; the layers that know more); answers the previous one.
TLecteurEtat DefinirLecteurEtat(TLecteurEtat ALecteur);
// What the program says now (base 0 from the list of open bases).
TEtatMenus EtatParDefaut();

// True when the current display has a non-empty selection (recomputed by each refresh).
bool SelectionCouranteNonVide();

// The command queued for the next idle refresh: its click method and the item as sender. The
// refresh runs it while the interface is not busy, at each refresh, until a command that opens
// or builds a base clears it.
void DiffererCommande(std::function<void(TObject*)> AMethode, TObject* AEmetteur);
void EffacerCommandeDifferee();
bool CommandeDiffereeEnAttente();

// The grade files' extension.
inline constexpr const char16_t* ExtensionFichierDeNotes = u".vqx";
// The most recent file of that extension ("Base 1" of the session's recent files); when it is
// gone, its folder with "*" and the extension; when the folder is gone too (or there is none),
// "*" and the extension.
String DernierFichierOuvert(StringView AExtension);
// Whether a recent file can be opened: a full local path (a network path cannot) naming an
// existing file.
bool FichierAccessible(StringView ANomFichier);

// Unit start-up: the process-wide state reset, the form offered to the context-menu manager.
void Initialiser();
void Finaliser();

}  // namespace EcnMenus

}  // namespace ql
