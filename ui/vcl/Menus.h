// Menus of the class layer: a tree of items with caption, check mark, visibility, enabled
// state, a tag, a new-column break, a picture, a short-cut text, the draw and measure handlers
// of owner-drawn menus and a click handler; image lists; the pop-up menu base. The items are
// headless: drawn menus are built from them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"
#include "ui/vcl/Controles.h"

namespace ql {

class TBasicAction;
class TBitmap;
class TCanvas;
class TMenuActionLink;
class TMenuItem;

// Draws an item (canvas, rectangle, selected) and measures it (width and height in, out).
using TMenuDrawItemEvent = std::function<void(TMenuItem*, TCanvas&, const TRect&, bool)>;
using TMenuMeasureItemEvent = std::function<void(TMenuItem*, TCanvas&, Integer&, Integer&)>;

// Pictures of one size, drawn by index.
class TImageList : public TComposant {
  QL_CLASS(TImageList, TComposant)

 public:
  TImageList(TComposant* AOwner, Integer AWidth, Integer AHeight);
  ~TImageList() override;
  Integer Width() const { return FWidth; }
  Integer Height() const { return FHeight; }
  Integer Count() const { return static_cast<Integer>(FImages.size()); }
  // Takes the bitmap (transparent in its transparent colour); answers its index.
  Integer Add(Possede<TBitmap> ABitmap);
  // Disabled pictures are drawn greyed.
  void Draw(TCanvas& ACanvas, Integer X, Integer Y, Integer AIndex, bool AEnabled = true) const;

 private:
  Integer FWidth, FHeight;
  std::vector<Possede<TBitmap>> FImages;
};

class TMenuItem : public TObject {
  QL_CLASS(TMenuItem, TObject)

 public:
  TMenuItem();
  ~TMenuItem() override;

  String Caption;
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  // Starts a new column of the menu (Break) or a new column with a bar (BarBreak).
  bool Break = false;
  bool BarBreak = false;
  bool Default = false;
  Integer ImageIndex = -1;
  TBitmap* Bitmap = nullptr;  // not owned
  String ShortCutText;
  TObject* Tag = nullptr;
  std::function<void(TMenuItem*)> OnClick;
  TMenuDrawItemEvent OnAdvancedDrawItem;
  TMenuMeasureItemEvent OnMeasureItem;

  bool EstSeparateur() const { return Caption == u"-"; }
  // Takes the item; answers it.
  TMenuItem* Add(TMenuItem* AItem);
  Integer Count() const { return static_cast<Integer>(FItems.size()); }
  TMenuItem* Items(Integer AIndex) const { return FItems.at(static_cast<std::size_t>(AIndex)); }
  TMenuItem* Parent() const { return FParent; }
  // The position among its siblings (0 without parent).
  Integer MenuIndex() const;
  void Clear();
  // Takes the item at that position out of the menu and answers it (the caller frees it); nil
  // out of range.
  TMenuItem* Extraire(Integer AIndex);
  // Runs the click handler, or the linked action when the item has no handler of its own.
  void Click();

  // The action the item follows (not owned; nil: none): caption, check mark, enabled state,
  // picture number, short-cut and visibility come from it.
  TBasicAction* Action() const;
  void SetAction(TBasicAction* AAction);
  TMenuActionLink* ActionLink() const { return FActionLink.get(); }
  // Brings the item's action up to date; InitiateActions does it for the sub-items (a menu
  // about to show them).
  void InitiateAction();
  void InitiateActions();
  // The menu holding the item (through its root), nil for a loose item.
  TComposant* GetParentMenu() const;
  // Tells the item's menu that it changed (a main menu places its bar again).
  void MenuChanged();

 private:
  friend class TPopupMenu;
  friend class TMainMenu;
  std::vector<TMenuItem*> FItems;
  TMenuItem* FParent = nullptr;
  TComposant* FMenu = nullptr;  // on a menu's root item
  Possede<TMenuActionLink> FActionLink;
};

// The class library's pop-up menu: a root of items shown at a screen point.
class TPopupMenu : public TComposant {
  QL_CLASS(TPopupMenu, TComposant)

 public:
  explicit TPopupMenu(TComposant* AOwner);
  ~TPopupMenu() override;
  TMenuItem* Items() const { return FItems.get(); }
  TImageList* Images = nullptr;  // not owned
  TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
  // The control the menu pops up from, when known.
  TControle* PopupComponent = nullptr;
  virtual void Popup(Integer X, Integer Y);
  std::function<void(TObject*)> OnPopup;
  // Called once the menu's window is sized, before it shows (its place and its shape).
  virtual void AjusterFenetre(QWidget* AFenetre) {}

 protected:
  // Shows the items at (X, Y) and runs the loop until the menu closes; the chosen item's click
  // handler runs after it closed. Tests replace it (ui/vcl/Menus.h seam below).
  void Montrer(Integer X, Integer Y);

 private:
  Possede<TMenuItem> FItems;
};

// The class library's main menu: the items of a window's menu bar. The bar is a window of its
// own inside the form (CreerBarre); pressing one of its items opens the item's drop-down below
// it, moving over another item of the bar while a drop-down is open opens that one instead, and
// the menu loop runs from the first opening to the last closing; the chosen item's click
// handler runs once the loop has ended. The keyboard reaches the bar through its window (Alt
// with an underlined letter, F10) as in desktop programs.
class TMainMenu : public TComposant {
  QL_CLASS(TMainMenu, TComposant)

 public:
  explicit TMainMenu(TComposant* AOwner);
  ~TMainMenu() override;
  TMenuItem* Items() const { return FItems.get(); }
  TBiDiMode BiDiMode = TBiDiMode::bdLeftToRight;
  // Builds the bar window as a child of AParent (which owns it) and answers it; one bar per menu.
  QWidget* CreerBarre(QWidget* AParent);
  QWidget* Barre() const { return FBarre; }
  // Places the bar's items again after items were added, hidden or renamed.
  void DisposerBarre();
  // Opens the drop-down of an item of the bar as a press on it would, and runs the loop; from
  // the keyboard (AClavier) its first command is the current one. In the loop the left and
  // right arrows go across the bar.
  void OuvrirMenuDeroulant(TMenuItem* AItem, bool AClavier = false);
  // A key pressed in the bar's window: Alt with an item's underlined letter opens that item,
  // F10 the first one (from the keyboard); true when the key was taken.
  bool TraiterTouche(int ATouche, bool AAlt, bool ACtrl, bool AShift, StringView ATexte);
  bool BoucleEnCours() const { return FBoucleEnCours; }
  // The background of the bar (the class library's: the button face colour).
  virtual TColor CouleurBarre() const;
  // Called once a drop-down's window is sized, before it shows (its place and its shape).
  virtual void AjusterFenetre(QWidget* AFenetre) {}

 protected:
  // Entering (true) and leaving (false) the menu loop.
  virtual void BoucleMenu(bool AEntree) {}

 private:
  friend class TBarreMenuPrincipal;
  Possede<TMenuItem> FItems;
  QWidget* FBarre = nullptr;  // owned by its parent window; clears this when it goes
  bool FBoucleEnCours = false;
};

namespace Menus {
// Whether a menu of that reading order is drawn mirrored: only when the order is not left to
// right and the system's language reads right to left.
bool LectureDroiteAGauche(TBiDiMode AMode);
// Replaces the answer to "does the system read right to left" (tests); answers the previous one.
using TSystemeDroiteAGauche = std::function<bool()>;
TSystemeDroiteAGauche DefinirSystemeDroiteAGauche(TSystemeDroiteAGauche ASysteme);

// The accelerator of a caption: the letter after its single "&", in upper case; 0 without one.
Char Accelerateur(StringView ACaption);
Char Majuscule(Char ACaractere);

// Shows a menu and answers the chosen item (nil: none). The default shows a window of its own
// drawing the items through their handlers; tests install a scripted one.
using TAffichageMenu = std::function<TMenuItem*(TPopupMenu&, Integer, Integer)>;
TAffichageMenu DefinirAffichage(TAffichageMenu AAffichage);
TMenuItem* AfficherParDefaut(TPopupMenu& AMenu, Integer X, Integer Y);
}  // namespace Menus

}  // namespace ql
