// The main window: the command toolbar and the workspace tabs in a 23-pixel band, the
// tab-and-display strip under it, and the client zone where the display engine docks the
// display the strip reports (through the window's own message, once the strip has finished its
// activation). Its menu bar is one of the menus form's two main menus, switched as the current
// base is loaded and closed.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "app/frame/I_FichesPrincipales.h"
#include "ui/vcl/Clavier.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/Messages.h"

namespace ql {

struct ISessionDeTravail;
class TMainMenu;
class TNetBase;
class TObjetAffichage;
class TOvAffichage;
class TOvControleCollectionAffichage;
class TOvControleOngletsEtAffichages;
class TOvFlatBoutonImage;
class TOvSkinPanelArrondi;
class TPublisher;
class TTymPanel;
enum class TypeEvenementNetBase : Byte;

namespace EcnPrincipal {
// The window's message carrying a display to show (its WParam).
inline constexpr Cardinal WM_ACTIVERAFFICHAGE = WM_USER + 123;

// What the window asks of layers not built yet (the login, the rights, the table of current
// lists, the single-user parameters' printing right); each answer is neutral while nothing is
// installed.
struct TEnvironnement {
  // The connected user's label; empty while nobody is logged in.
  std::function<String()> LibelleUtilisateur;
  // The connected user may enter appreciations (false).
  std::function<bool()> SaisieAppreciations;
  // The connected teacher may use the class-council mode (false).
  std::function<bool()> ModeConseilDeClasse;
  // The administrator is connected (false).
  std::function<bool()> AdministrateurConnecte;
  // A teacher other than the administrator is connected (false): a base opens on the grade
  // entry rather than the subjects.
  std::function<bool()> AutreProfesseurConnecte;
  // The current list is the pupils' list, the inspectors' list (false).
  std::function<bool()> ListeCouranteEleves;
  std::function<bool()> ListeCouranteInspecteurs;
  // The single-user parameters of base 0 allow printing (true).
  std::function<bool()> ImpressionAutorisee;
};
// Installs one (an empty member keeps the neutral answer) and answers the previous one.
TEnvironnement DefinirEnvironnement(TEnvironnement AEnvironnement);
const TEnvironnement& Environnement();

// The toolbar's layout: the buttons' left edges for their widths and visibility (order OpenBtn,
// ReouvreBtn, RechercheBtn, SaveBtn, PrintBtn, BtnEnvoiEmail, BtnPublipostage, BtnEtiquette,
// BtnSMS, BtnCorrecteur, BtnConseilDeClasse) from OpenBtn's left edge ADepart; -1 for a hidden
// button that is not placed (OpenBtn and ReouvreBtn always are). AFin receives where the running
// position ends.
std::vector<Integer> PositionsBoutons(Integer ADepart, const std::vector<Integer>& ALargeurs,
                                      const std::vector<bool>& AVisibles, Integer& AFin);
// The window's caption: the product title, the user's part when one is logged in, and the
// base's part when base 0 is loaded ("Sans_Nom" for a base without a file name yet, " modifié"
// after changes).
String Titre(StringView ATitreProduit, StringView AUtilisateur, bool ABaseChargee, StringView ANomBase,
             bool ABaseModifiee);
// The client zone's place in the display panel: 8 pixels in on each side, none at the top, 8
// above the bottom.
TRect RectangleZoneClient(Integer ALargeur, Integer AHauteur);

// Installs the main window's constructor for the application (the screens' start-up).
void Initialiser();
void Finaliser();
}  // namespace EcnPrincipal

class TEcranPrincipal : public TFiche, public IEcranPrincipal, public IRecepteurMessages {
  QL_CLASS(TEcranPrincipal, TFiche)

 public:
  // Builds the controls and subscribes to the list of open bases (the form's creation).
  explicit TEcranPrincipal(TComposant* AOwner);
  // Unsubscribes and takes the engine off the window's tab controls.
  ~TEcranPrincipal() override;

  // IEcranPrincipal
  TFiche* Fiche() override { return this; }
  Integer TaillePoliceAffichage() override { return Font().Size; }
  void MettreAJourBoutons() override;
  void MettreAJourTitre() override;
  void AbonnerNotifications(bool AAbonner) override;
  void AmenerAuPremierPlan() override;
  void Detacher() override;

  void DisposerBoutons();
  // The menu bar shown (one of the menus form's main menus; nil: none).
  TMainMenu* MenuPrincipal() const;
  void SetMenuPrincipal(TMainMenu* AMenu);

  // The form's events.
  void FormShow();
  void FormResize();
  bool FormCloseQuery();
  void FormClose();
  void FPanelAffichagePostResize(TObject* ASender);
  void FPanelZoneClientResize();
  void ControleGroupesDeTravailQueryPageActivate(TObject* ASender, TObjetAffichage* AObjetAffichage,
                                                 bool& AActiver);
  void ControleGroupesDeTravailPageActivate(TObject* ASender, TObjetAffichage* AObjetAffichage);
  void ControleOngletsEtAffichagesAffichageActivate(TObject* ASender, TObjetAffichage* AObjetAffichage);
  // Shows the display (nil: none) in the client zone.
  void WMActiverAffichage(TOvAffichage* AAffichage);
  void TraiterMessage(TMessage& AMessage) override;
  // A base event of base 0: 0 its name changed, 1 closed or closing, 3 loaded.
  void SurEvenementNetBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);

  // A key that reached the window: the short-cut of a command of the menu on show runs it
  // (the menus form is never shown, so its commands see no key of their own); true when one did.
  bool ToucheRaccourci(Word ATouche, TShiftState AShift);

  // The toolbar's clicks: open, search and save run the menus form's commands; reopen drops the
  // recent files down under the open button.
  void ReouvreBtnClick(TObject* ASender);
  void PrintBtnClick(TObject* ASender);
  void BtnSMSClick(TObject* ASender);

  // The controls, by name.
  TControle* FPanelMenuPrincipal;  // holds the menu bar
  TTymPanel* FPanelCommandeNavigation;
  TTymPanel* FPanelCommandes;
  TTymPanel* FPanelMenus;
  TTymPanel* PanelCommandes;
  TOvFlatBoutonImage* OpenBtn;
  TOvFlatBoutonImage* ReouvreBtn;
  TOvFlatBoutonImage* RechercheBtn;
  TOvFlatBoutonImage* SaveBtn;
  TOvFlatBoutonImage* PrintBtn;
  TOvFlatBoutonImage* BtnEnvoiEmail;
  TOvFlatBoutonImage* BtnPublipostage;
  TOvFlatBoutonImage* BtnEtiquette;
  TOvFlatBoutonImage* BtnSMS;
  TOvFlatBoutonImage* BtnCorrecteur;
  TOvFlatBoutonImage* BtnConseilDeClasse;
  TTymPanel* PanelModeExclusif;
  TTymPanel* PanelSpecial;
  TOvControleCollectionAffichage* FControleGroupesDeTravail;
  TOvControleOngletsEtAffichages* FControleOngletsEtAffichages;
  TTymPanel* FPanelAffichage;
  TOvSkinPanelArrondi* FPanelZoneClient;

 private:
  void SurEvenementListeBases(TPublisher* APublisher, std::span<const String> AChemin, void* AArgument);
  void AbonnerBase(TNetBase* ANetBase, bool AAbonner);
  void SurChangementSession(ISessionDeTravail* ASession);
  void MettreAJourPanelSpecial();
  // The bar's first available workspace becomes the current one (a base was loaded).
  void ActiverPremierGroupe();
  // The display still in the engine's tree (a posted display is checked when it arrives).
  bool AffichageConnu(const TObjetAffichage* AAffichage) const;
  void EnregistrerPlacement();
  // The toolbar's visibility and enabling rules.
  void CalculerBoutons();
  // Runs the menus form's command of that name, once the entry in progress is ended.
  void ExecuterCommande(StringView ANom);

  TMainMenu* FMenuPrincipal = nullptr;
  QWidget* FBarreMenu = nullptr;
  bool FAbonne = false;
  TNetBase* FBaseAbonnee = nullptr;
  bool FEnDestruction = false;
  struct TFiltre;
  TFiltre* FFiltre = nullptr;  // owned by the window's widget
};

}  // namespace ql
