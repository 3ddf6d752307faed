// The workspace bar: one drawn tab per visible node of a collection (the workspaces of the
// root), a popup menu of a node's descendants when a tab is hovered for a while or
// right-clicked. The tab-and-display strip derives from it. The rules that need no window
// (widths, caption mode, places, shapes, the popup delay, the walk of an address) are plain
// functions below, tested without a window.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/display/I_ControleCollectionAffichage.h"
#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/Graphics.h"
#include "platform/rtl/String.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

class TCollectionAffichage;

// The tab bars' rules that need no window: widths, caption mode, places, caption positions,
// the tabs a collection gets, the hover delay of the popup menu and the walk of an address.
namespace OvControleCollectionAffichage {

// The bars' settings (the workspace bar's values by default).
struct TReglagesOnglets {
  Integer Chevauchement = 5;
  Integer HauteurOnglet = 20;
  Integer MargeTexte = 10;
  Integer RayonCourbure = 13;
};
// The strip's values.
TReglagesOnglets ReglagesBandeau();

// A workspace tab's width for a caption width: caption + margin + radius, at least 40.
Integer LargeurOnglet(Integer ALargeurTexte, const TReglagesOnglets& AReglages);
// A strip tab's width with c visible displays: current and enabled, base + 18c (+ 10c + 10 when
// c > 0); otherwise the larger of the base and radius + 2 margins + 7c - 2.
Integer LargeurOngletBandeau(Integer ALargeurTexte, bool ACourantActif, Integer ANombreAffichages,
                             const TReglagesOnglets& AReglages);
// 0 (full captions) when 8 + the widths of mode 0 less the overlaps fit in the control, else 1.
Byte ModeLibelle(const std::vector<Integer>& ALargeursMode0, Integer AChevauchement, Integer ALargeurControle);
// The left edge of each tab, in collection order: from 8 rightwards, or from width - 8
// leftwards (the last node's tab rightmost), each overlapping its neighbour.
std::vector<Integer> PositionsOnglets(const std::vector<Integer>& ALargeurs, Integer AChevauchement,
                                      bool AAlignementDroite, Integer ALargeurControle);
// Where a workspace tab draws its caption.
TPoint PositionTexte(Integer AHauteur, Integer AHauteurTexte, const TReglagesOnglets& AReglages);
// Where a strip tab draws it (lower when the tab has displays, by current and enabled state).
TPoint PositionTexteBandeau(Integer AHauteur, Integer AHauteurTexte, bool ACourantActif, bool AAvecAffichages,
                            const TReglagesOnglets& AReglages);
// The caption of a node in the popup menu: its caption, or its identifier followed by
// " Oubli de la description !".
String LibelleMenu(const TObjetAffichage* ANoeud);

// Whether a pixel of a tab (its own coordinates) lies in its shape: a workspace tab is the
// rectangle (0, 0, W - R, H) joined with the ellipse (W - 2R, 0, W, 2H), its right end rounded
// over the whole height; a strip tab (AOngletBandeau) the rectangle joined with the ellipse
// (W - 2R, 0, W, 2R) and, when R < H, the rectangle (W - R, R, W, H): only its top-right corner
// rounded.
bool DansForme(TPoint APoint, Integer ALargeur, Integer AHauteur, Integer ARayon, bool AOngletBandeau);
// Whether a point (the tab's coordinates) lies in the 5-pixel band under a strip tab.
bool DansZoneMenuBandeau(TPoint APoint, Integer ALargeur, Integer AHauteur);
// Whether a strip tab holds a point: when current, its caption part only (text width + margin +
// radius, at least 40, over the tab's height); otherwise its shape.
bool ContientOngletBandeau(TPoint APoint, Integer ALargeur, Integer AHauteur, Integer ALargeurTexte, bool ACourant,
                           const TReglagesOnglets& AReglages);

// The nodes that get a tab, from the collection's last to its first visible node. When the
// control is enabled and the collection has no usable current node (none, invisible or
// disabled), the last visible node becomes current.
std::vector<TObjetAffichage*> NoeudsAvecOnglet(TCollectionAffichage* ACollection, bool AControleActif);

// The node an address activates from the nodes of a bar (first part: a node of the
// collection; then one part per level, the current child when a part names none). Nil when the
// first node is current and AForcer is false, or when no node has that identifier. AAvecParents
// tells whether the target must be activated with its ancestors (it is off the current path).
TObjetAffichage* CibleAdresse(TCollectionAffichage* ACollection, StringView AAdresse, bool AForcer,
                              bool& AAvecParents);

// The popup delay of a hovered tab: examined every 100 ms, the menu opens at the tick that
// finds 1500 ms elapsed (the sixteenth), at once when a menu closed less than 1500 ms before.
class TSurvolOnglet {
 public:
  static constexpr Integer Intervalle = 100;
  static constexpr Integer Delai = 1500;
  // The pointer entered a tab: the count starts again.
  void Entrer() { FEcoule = 0; }
  // One tick with the pointer inside the tab, at AMaintenant (ms); true when the menu opens.
  bool Tic(Int64 AMaintenant);
  // A menu closed at that moment (ms).
  void MenuFerme(Int64 AMaintenant) {
    FFermeture = AMaintenant;
    FAvecFermeture = true;
  }
  Integer Ecoule() const { return FEcoule; }

 private:
  Integer FEcoule = 0;
  Int64 FFermeture = 0;
  bool FAvecFermeture = false;
};

// What the hover timer asks of the desktop, replaceable in tests: where the pointer is (screen
// coordinates), whether the application is active, whether a popup menu is open, whether a
// menu window lies under a screen point, and how an open menu is closed (Escape pressed and
// released in it).
struct TEnvironnementSurvol {
  std::function<TPoint()> PositionPointeur;
  std::function<bool()> ApplicationActive;
  std::function<bool()> MenuOuvert;
  std::function<bool(TPoint)> MenuSous;
  std::function<void()> FermerMenu;
};
// The installed environment (the desktop's by default); an empty member keeps the default's.
TEnvironnementSurvol& EnvironnementSurvol();
// Installs one and answers the previous one.
TEnvironnementSurvol DefinirEnvironnementSurvol(TEnvironnementSurvol AEnvironnement);

// Whether display buttons are being placed (one flag for the program): no tab is activated
// meanwhile.
bool PlacementBoutonsEnCours();
void SetPlacementBoutonsEnCours(bool AValeur);

}  // namespace OvControleCollectionAffichage

class TGraphicTab;
class TMenuItem;
class TOvControleCollectionAffichage;
class TOvPopupMenu;

// A node's activation, and its query (AActiver may be set false to refuse it).
using TNotifyActionObjetAffichage = std::function<void(TObject* ASender, TObjetAffichage* AObjetAffichage)>;
using TNotifyQueryActionObjetAffichage =
    std::function<void(TObject* ASender, TObjetAffichage* AObjetAffichage, bool& AActiver)>;
// The class of the tabs a bar makes.
using TClasseGraphicTab = TGraphicTab* (*)(TOvControleCollectionAffichage* AControle, TObjetAffichage* ANoeud);

// A tab's shape in its own coordinates (see OvControleCollectionAffichage::DansForme).
struct TFormeOnglet {
  Integer Largeur = 0;
  Integer Hauteur = 0;
  Integer Rayon = 0;
  bool Bandeau = false;
  bool Contient(TPoint APoint) const;
};

// The tab of one node, drawn in its shape: the node's colour when current, the hover colour when
// hovered, the bar's unselected colour otherwise.
class TGraphicTab : public TGraphicControl {
  QL_CLASS(TGraphicTab, TGraphicControl)

 public:
  TGraphicTab(TOvControleCollectionAffichage* AControle, TObjetAffichage* ANoeud);
  ~TGraphicTab() override;

  TObjetAffichage* Noeud() const { return FNoeud; }
  TOvControleCollectionAffichage* ControleOnglets() const { return FControle; }
  bool Presse() const { return FPresse; }
  bool Survole() const { return FSurvole; }
  // Its node is its collection's current node.
  bool EstCourant() const;
  // The caption of a caption mode (0 full, 1 short, the full one when the short is empty).
  String LibellePour(Byte AMode) const;
  // The caption's width for a mode, in the bar's font.
  Integer LargeurTexte(Byte AMode) const;

  void Paint() override;
  void Resize() override;
  void MouseEnter() override;
  void MouseLeave() override;
  void MouseDown(TMouseButton AButton, Integer X, Integer Y) override;
  void MouseUp(TMouseButton AButton, Integer X, Integer Y) override;
  void Click() override;

  virtual TOvPopupMenu* CreerMenu();
  // Whether a screen point lies in the band under the tab that keeps its menu open.
  virtual bool DansZoneMenu(TPoint APoint);
  virtual TFormeOnglet CreerRegion();
  virtual TColor CouleurSurvol();
  virtual void PositionTexte(TPoint& APoint);
  // Where the menu pops up (screen coordinates).
  virtual void PointMenu(TPoint& APoint);
  // Whether the menu may open (always here).
  virtual bool MenuAutorise() { return true; }
  virtual Integer LargeurPour(Byte AMode);
  virtual bool Contient(TPoint APoint, bool AEnCoordonneesClient);

  // The hover rules: the pointer entered or left the tab (the widget's events and the timer).
  void Entrer();
  void Quitter();
  // Opens the node's menu at the menu point, when the pointer is in the tab (the timer's and the
  // right button's way in).
  void OuvrirMenu();

 protected:
  // Fills the shape row by row.
  void RemplirForme(const TFormeOnglet& AForme, TColor ACouleur);
  // The caption's height in the bar's font.
  Integer HauteurTexte() const;

 private:
  friend class TOvControleCollectionAffichage;
  TObjetAffichage* FNoeud;
  TOvControleCollectionAffichage* FControle;
  bool FPresse = false;
  bool FSurvole = false;
};

// The hover timer shared by every bar: every 100 ms it looks at the hovered tab, opens its menu
// after 1.5 s (at once when a menu closed less than 1.5 s before), closes a menu the pointer
// left, and leaves a tab the pointer left. Its clock is the event loop's.
class TUTabTimer : public TMinuterie {
 public:
  TUTabTimer();
  // The program's timer; made at the first hover when asked.
  static TUTabTimer* Instance(bool ACreer);
  TGraphicTab* Onglet() const { return FOnglet; }
  // Starts over for a tab the pointer entered.
  void Demarrer(TGraphicTab* AOnglet);
  // Stops; the tab is forgotten.
  void Arreter();
  // A menu closed now.
  void MenuFerme();
  Integer Ecoule() const { return FSurvol.Ecoule(); }
  // One tick (the timer's action; tests call it through the loop).
  void Tic();

 private:
  TGraphicTab* FOnglet = nullptr;
  OvControleCollectionAffichage::TSurvolOnglet FSurvol;
};

// The workspace bar.
class TOvControleCollectionAffichage : public TCustomControl, public IControleCollectionAffichage {
  QL_CLASS(TOvControleCollectionAffichage, TCustomControl)

 public:
  explicit TOvControleCollectionAffichage(TComposant* AOwner);
  ~TOvControleCollectionAffichage() override;
  void AfterConstruction() override;

  // As the engine sees it.
  bool Enabled() const override { return TCustomControl::Enabled(); }
  void SetEnabled(bool AValeur) override { TCustomControl::SetEnabled(AValeur); }
  bool Visible() const override { return TCustomControl::Visible(); }
  void SetVisible(bool AValeur) override { TCustomControl::SetVisible(AValeur); }
  // The node activated by the address, or nil (see CibleAdresse).
  TObjetAffichage* ActiverAdresse(StringView AAdresse, bool AForcer) override;
  void Resynchroniser(bool AReconstruire) override { Synchroniser(!AReconstruire); }
  void Reorganiser() override;
  void Repeindre() override { Invalidate(); }
  TControle* Controle() override { return this; }

  // Shows a collection (nil: none): one tab per visible node, from the last node to the first.
  void SetCollectionAffichage(TCollectionAffichage* ACollection);
  TCollectionAffichage* CollectionAffichage() const { return FCollection; }
  // Sets the caption mode, the tabs' captions, widths and places, and their order.
  void Disposer();
  TGraphicTab* OngletDe(const TObjetAffichage* AObjetAffichage) const;
  TGraphicTab* OngletParIdentifiant(StringView AIdentifiant) const;
  // The tabs, the last node's first.
  const std::vector<TGraphicTab*>& ListeOnglets() const { return FOnglets; }
  Byte ModeLibelle() const { return FModeLibelle; }
  Integer HauteurOnglet() const { return FHauteurOnglet; }
  // Also sets the control's height (the tab's height + 3).
  virtual void SetHauteurOnglet(Integer AValeur);
  TClasseGraphicTab ClasseOnglet;

  TColor Color = clBtnFace;
  TColor CouleurNonSelectionne = clSilver;
  TAlignment Alignement = TAlignment::taLeftJustify;
  Integer Chevauchement = 5;
  Integer MargeTexte = 10;
  Integer RayonCourbure = 13;
  bool CocheSurMenuObjetCourant = false;
  TFont PoliceOngletCourant;
  TFont PoliceOngletDesactive;  // only its colour is used
  TFont PoliceOngletSurvole;
  TNotifyQueryActionObjetAffichage OnQueryPageActivate;
  TNotifyActionObjetAffichage OnPageActivate;
  TNotifyActionObjetAffichage OnPageEnter;
  TNotifyActionObjetAffichage OnPageLeave;

  virtual void ViderOnglets();
  virtual void OrdonnerPlans();
  virtual bool AutoriserActivation(TGraphicTab* ATab);
  virtual void SignalerActivation(TGraphicTab* ATab, bool AImmediat);
  virtual void ModeLibelleChange() {}
  virtual void InitialiserCouleursPolices();
  virtual void Synchroniser(bool AConserverOnglets);

  // A tab's menu: shown at its menu point; the node chosen is activated once the menu closed,
  // and the menu itself is freed from the loop afterwards.
  void OuvrirMenuOnglet(TGraphicTab* ATab);
  // A closed menu handed back to be freed (errors ignored).
  void LibererMenuFerme(TObject* AMenu);
  bool MenuEnCours() const { return FMenuEnCours; }

  void Paint() override;
  void Resize() override;
  void EnabledChanged() override;

 protected:
  friend class TGraphicTab;
  void OngletLibere(TGraphicTab* ATab);
  // Takes tabs out of the bar: hidden at once, freed from the loop.
  void LibererOnglets(const std::vector<TGraphicTab*>& AOnglets);
  void MenuFermePour(TGraphicTab* ATab);
  void ChoisirNoeud(TGraphicTab* ATab, TObjetAffichage* ANoeud);
  void AjouterItems(TOvPopupMenu* AMenu, TMenuItem* AParent, TObjetAffichage* ANoeud);

  TCollectionAffichage* FCollection = nullptr;
  std::vector<TGraphicTab*> FOnglets;
  Byte FModeLibelle = 0;
  Integer FHauteurOnglet = 20;

 private:
  bool FMenuEnCours = false;
  TGraphicTab* FOngletMenu = nullptr;
  TObjetAffichage* FNoeudChoisi = nullptr;
  // The menu showing, and whether the bar still exists for it: the bar may go from inside the
  // menu's loop.
  TOvPopupMenu* FMenuAffiche = nullptr;
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

}  // namespace ql
