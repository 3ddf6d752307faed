#include "ui/controls/OvMainMenu.h"

#include <QApplication>
#include <QWidget>

#include "ui/controls/OvMenuItem.h"
#include "ui/graphics/MenuUtilitaires.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

TOvMainMenu::TOvMainMenu(TComposant* AOwner)
    : TMainMenu(AOwner), FCoches(Construire<TImageList>(nullptr, 16, 16)) {
  Possede<TBitmap> coche(Construire<TBitmap>());
  coche->SetSize(16, 16);
  for (Integer y = 0; y < 16; ++y)
    for (Integer x = 0; x < 16; ++x) coche->SetPixel(x, y, clWhite);
  Graphiques::Dessiner(*coche->Canvas(), 1, 1, OvPopupMenu::CocheMenu());
  coche->Transparent = true;
  coche->TransparentColor = clWhite;
  FCoches->Add(std::move(coche));
  FImages = FCoches.get();
  SeparatorHeight = 10;
  BarWidth = 26;
  Color = 0xFFFFFF;
  EndGradientColor = 0;
  SeparatorColor = 0x808080;
  SelectedBorderColor = clHighlight;
  SelectedColor = clHighlight;
  SelectedFontColor = 0xFFFFFF;
  FontColor = 0xFFFFFF;
  BorderColor = 0;
  CheckedColor = 0;
  FlatMenu = false;
  NotifyEnterLoop = [this](bool entree) { EntrerBoucleMenu(entree); };
}

TOvMainMenu::~TOvMainMenu() = default;

void TOvMainMenu::EntrerBoucleMenu(bool AEnterLoop) {
  if (AEnterLoop) {
    FAnimationSauvee = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    if (FAnimationSauvee) QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  } else if (FAnimationSauvee) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, true);
  }
}

TMenuItem* TOvMainMenu::AjouterItem(TMenuItem* AItem) {
  Items()->Add(AItem);
  Loaded();
  DisposerBarre();
  return AItem;
}

void TOvMainMenu::Loaded() {
  for (Integer i = 0; i < Items()->Count(); ++i)
    TMenuUtilitaires::Menu_SetItemEvent(
        Items()->Items(i), [this](TMenuItem* it, TCanvas& c, const TRect& r, bool s) { DessinerItem(it, c, r, s); },
        [this](TMenuItem* it, TCanvas& c, Integer& w, Integer& h) { MesurerItem(it, c, w, h); });
  DisposerBarre();
}

TOvMenuItem* TOvMainMenu::CreerMenuItemSeparateur(TMenuItem* AMenu) {
  auto* i = Construire<TOvMenuItem>();
  i->Caption = u"-";
  if (AMenu) AMenu->Add(i);
  return i;
}

void TOvMainMenu::MesurerItem(TMenuItem* AItem, TCanvas& ACanvas, Integer& AWidth, Integer& AHeight) {
  MesurerItemMenu(AItem, ACanvas, AWidth, AHeight, 40);
  // On the bar: the caption alone, in the font it is drawn in.
  if (EstDansBarre(AItem)) AWidth = LargeurTexteItem(AItem, ACanvas, true);
}

void TOvMainMenu::DessinerItem(TMenuItem* AItem, TCanvas& ACanvas, const TRect& ARect, bool ASelected) {
  DessinerItemMenu(AItem, ACanvas, ARect, ASelected, FImages, EstDansBarre(AItem), Menus::LectureDroiteAGauche(BiDiMode));
}

void TOvMainMenu::AjusterFenetre(QWidget* AFenetre) {
  if (!AFenetre) return;
  if (FlatMenu && RayonCourbure > 0) {
    AFenetre->setMask(RegionArrondie::VersQRegion(RegionArrondie::MenuPlat(AFenetre->width(), AFenetre->height(), RayonCourbure)));
  } else {
    AFenetre->clearMask();
  }
}

}  // namespace ql
