// The program's pop-up menu: always drawn by the program, with a coloured bar for the
// pictures, an optional horizontal gradient, title items (neither command nor sub-menu), a
// flat window with rounded corners and the placement of a menu-bar drop-down near screen edges.
#pragma once

#include "platform/rtl/Graphics.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Menus.h"

namespace ql {

// The look of an owner-drawn menu and the drawing and measuring of its items, shared by the
// pop-up menu and the main menu (each sets its own values at creation).
class TStyleMenuDessine {
 public:
  Integer MenuItemHeight = 21;
  Integer SeparatorHeight = 21;
  Integer BarWidth = 20;
  TColor BarColor = clBtnFace;
  TColor Color = clGreen;
  TColor EndGradientColor = clBlack;
  TColor SeparatorColor = clBlue;
  TColor CheckedColor = clBlack;
  TColor SelectedBorderColor = clFuchsia;
  TColor SelectedColor = clRed;
  TColor SelectedFontColor = clWhite;
  TColor FontColor = clBlack;
  TColor BorderColor = 0x00FFFF;  // kept; the drawing does not use it
  bool FlatMenu = true;
  String FontName = u"Arial";
  Integer RayonCourbure = 8;
  Integer FontSize = 9;
  Byte FontCharset = 1;
  bool UseSystemFont = true;
  bool Degrade = true;
  TFont FontMenuTitre;
  std::function<TColor(TMenuItem*)> OnCustomFontColorNonSelected;
  std::function<TFontStyles(TMenuItem*)> OnCustomStyleColorNonSelected;
  std::function<void(TMenuItem*, String&)> OnCustomText;

  // A title: no click handler, not a separator, no sub-items.
  static bool EstTitre(const TMenuItem* AItem);
  // The font an item is drawn in (the title font, the system menu font or the menu's own);
  // measuring and drawing both take it, so that a caption measured is a caption shown whole.
  void PoliceItem(const TMenuItem* AItem, bool ATitre, TFont& AFont) const;
  // The caption as shown: the accelerator marks taken out ("&&" stands for one "&").
  static String SansEperluettes(StringView ATexte);
  // The width of an item's caption in the font it is drawn in.
  Integer LargeurTexteItem(const TMenuItem* AItem, TCanvas& ACanvas, bool ABarreDeMenu) const;

 protected:
  TStyleMenuDessine();
  // Height of the item (4 more for the first one), width of caption, short-cut, bar and margin;
  // sub-items without handlers get the item's.
  void MesurerItemMenu(TMenuItem* AItem, TCanvas& ACanvas, Integer& AWidth, Integer& AHeight, Integer AMarge) const;
  // An item of a drop-down (or, with ABarreDeMenu, of the menu bar: plain background, no title);
  // ADroiteAGauche mirrors it (bar, check mark and short-cut on the other side).
  void DessinerItemMenu(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected,
                        const TImageList* AImages, bool ABarreDeMenu, bool ADroiteAGauche) const;
};

class TOvPopupMenu : public TPopupMenu, public TStyleMenuDessine {
  QL_CLASS(TOvPopupMenu, TPopupMenu)

 public:
  explicit TOvPopupMenu(TComposant* AOwner);
  ~TOvPopupMenu() override;

  bool OwnerDraw() const { return true; }
  void SetOwnerDraw(bool) {}  // always owner-drawn
  std::function<void(TObject*)> OnPopupClosed;
  std::function<void(TObject*)> OnInitBeforePopup;
  bool PositionnementLikeBarMenu = false;

  // Hooks the item and its descendants and adds it to the menu's items.
  TMenuItem* AjouterItem(TMenuItem* AItem);
  // Hooks the draw and measure handlers of every item (after loading, before showing).
  void Loaded();
  void Popup(Integer X, Integer Y) override;
  virtual void DoPopupClosed();
  void AjusterFenetre(QWidget* AFenetre) override;

  // The item handlers.
  void MesurerItem(TMenuItem* AItem, TCanvas& ACanvas, Integer& AWidth, Integer& AHeight);
  void DessinerItem(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected);

  // The place of a menu of that width opened at a point, kept on the monitor like a menu-bar
  // drop-down (left-aligned menus move left, right-aligned ones right).
  static TPoint PositionCommeMenuBarre(TPoint APoint, Integer ALargeur, const TRect& AMoniteur, bool AAligneGauche);
  bool PopupEnCours() const { return FPopupEnCours; }

 private:
  bool FPopupEnCours = false;
  bool FAjustementEnAttente = false;
  TPoint FPointPopup;
};

namespace OvPopupMenu {
// The shared check-mark picture (13 x 13).
const TBitmap& CocheMenu();
}  // namespace OvPopupMenu

}  // namespace ql
