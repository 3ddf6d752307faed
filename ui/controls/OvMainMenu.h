// The menu of the main window: owner-drawn drop-down items with a coloured left bar, a
// background that can run as a gradient, title items, check marks, images and short-cuts; the
// user's menu animation is switched off while the menu loop runs.
#pragma once

#include "ui/graphics/OvPopupMenu.h"

namespace ql {

class TOvMenuItem;
using TNotifyLoopEvent = std::function<void(bool AEnterLoop)>;

class TOvMainMenu : public TMainMenu, public TStyleMenuDessine {
  QL_CLASS(TOvMainMenu, TMainMenu)

 public:
  explicit TOvMainMenu(TComposant* AOwner);
  ~TOvMainMenu() override;

  // The class library's Tag (the menus form tells its two menus apart by it).
  Integer Tag = 0;

  // Nil while the internal check-mark list is in use; nil restores it.
  TImageList* Images() const { return FImages == FCoches.get() ? nullptr : FImages; }
  void SetImages(TImageList* AImages) { FImages = AImages ? AImages : FCoches.get(); }
  // The menu's handler unless another is given; the main window calls it entering and leaving.
  TNotifyLoopEvent NotifyEnterLoop;
  void EntrerBoucleMenu(bool AEnterLoop);
  // The backgrounds: the bar in Color, the drop-downs in EndGradientColor with the gradient.
  TColor FondBarreMenu() const { return Color; }
  TColor FondMenuDeroulant() const { return Degrade ? EndGradientColor : Color; }
  TColor CouleurBarre() const override { return FondBarreMenu(); }
  // Flat drop-downs: rounded corners of radius RayonCourbure, the one under the bar square.
  void AjusterFenetre(QWidget* AFenetre) override;

  // Adds an item (hooked with its sub-items) to the bar.
  TMenuItem* AjouterItem(TMenuItem* AItem);
  void Loaded();
  static TOvMenuItem* CreerMenuItemSeparateur(TMenuItem* AMenu);

  // The item handlers; items of the bar are those directly under Items.
  void MesurerItem(TMenuItem* AItem, TCanvas& ACanvas, Integer& AWidth, Integer& AHeight);
  void DessinerItem(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected);
  bool EstDansBarre(const TMenuItem* AItem) const { return AItem && AItem->Parent() == Items(); }

 protected:
  void BoucleMenu(bool AEntree) override {
    if (NotifyEnterLoop) NotifyEnterLoop(AEntree);
  }

 private:
  Possede<TImageList> FCoches;
  TImageList* FImages = nullptr;
  bool FAnimationSauvee = false;
};

}  // namespace ql
