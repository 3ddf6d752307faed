// The main menu (measures, check-mark list, menu loop) and the skinned pop-up menu's colours.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/controls/OvSkinMenu.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

TEST(OvMainMenu, MesuresEtValeurs) {
  TOvMainMenu m(nullptr);
  auto* fichier = m.AjouterItem(Construire<TOvMenuItem>());
  fichier->Caption = u"Fichier";
  auto* ouvrir = fichier->Add(Construire<TOvMenuItem>());
  ouvrir->Caption = u"Ouvrir";
  ouvrir->OnClick = [](TMenuItem*) {};
  auto* enregistrer = fichier->Add(Construire<TOvMenuItem>());
  enregistrer->Caption = u"Enregistrer";
  TOvMenuItem* sep = TOvMainMenu::CreerMenuItemSeparateur(fichier);
  EXPECT_EQ(sep->Caption, u"-");
  m.Loaded();
  TCanvas c(nullptr);
  Integer w = 0, h = 0;
  m.MesurerItem(fichier, c, w, h);
  EXPECT_EQ(w, c.TextWidth(u"Fichier"));  // on the bar: the caption alone
  m.MesurerItem(enregistrer, c, w, h);
  EXPECT_EQ(w, c.TextWidth(u"Enregistrer") + 26 + 40);
  EXPECT_EQ(h, 21);
  m.MesurerItem(ouvrir, c, w, h);
  EXPECT_EQ(h, 25);  // the first of the drop-down
  m.MesurerItem(sep, c, w, h);
  EXPECT_EQ(h, 10);
  EXPECT_TRUE(static_cast<bool>(ouvrir->OnAdvancedDrawItem));

  EXPECT_EQ(m.Images(), nullptr);  // the internal check marks
  TImageList autres(nullptr, 16, 16);
  m.SetImages(&autres);
  EXPECT_EQ(m.Images(), &autres);
  m.SetImages(nullptr);
  EXPECT_EQ(m.Images(), nullptr);
  EXPECT_EQ(m.FondMenuDeroulant(), 0);
  m.Degrade = false;
  EXPECT_EQ(m.FondMenuDeroulant(), 0xFFFFFF);

  // A checked item without a picture shows the check mark, also disabled.
  TBitmap b;
  b.SetSize(120, 25);
  ouvrir->Checked = true;
  ouvrir->Enabled = false;
  m.DessinerItem(ouvrir, *b.Canvas(), Rect(0, 0, 120, 25), false);
  Integer noirs = 0;
  for (Integer y = 0; y < 25; ++y)
    for (Integer x = 0; x < 26; ++x) noirs += b.Pixel(x, y) == 0;
  EXPECT_GT(noirs, 10);

  EXPECT_FALSE(ouvrir->Parent() == nullptr);
  TOvMenuItem contexte;
  contexte.SetMenuContextuel(true);
  EXPECT_TRUE(contexte.MenuContextuel());
}

TEST(OvMainMenu, BoucleDuMenuEtAnimation) {
  TOvMainMenu m(nullptr);
  QApplication::setEffectEnabled(Qt::UI_General, true);
  for (const bool reglage : {true, false}) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, reglage);
    m.NotifyEnterLoop(true);
    EXPECT_FALSE(QApplication::isEffectEnabled(Qt::UI_AnimateMenu));
    m.NotifyEnterLoop(false);
    EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), reglage);
  }
}

TEST(OvSkinPopupMenu, CouleursDeLaSkinDuControle) {
  TOvbsSkinData gris(nullptr);
  gris.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(0));
  TOvSkinPanel fenetre(nullptr);
  fenetre.SetOvSkinData(&gris);
  auto* controle = Construire<TControle>(&fenetre);
  controle->SetParent(&fenetre);
  TOvSkinPopupMenu m(controle);
  m.PopupComponent = controle;
  const auto ancien = Menus::DefinirAffichage([](TPopupMenu&, Integer, Integer) -> TMenuItem* { return nullptr; });
  m.Degrade = false;
  m.Popup(0, 0);
  EXPECT_EQ(m.BarWidth, 10);
  EXPECT_EQ(m.SelectedColor, 0x737373);
  EXPECT_EQ(m.Color, 0xB3B3B3);
  m.Degrade = true;
  m.Popup(0, 0);
  EXPECT_EQ(m.SelectedBorderColor, 0xB3B3B3);
  EXPECT_EQ(m.Color, m.BarColor);
  Menus::DefinirAffichage(ancien);
  // Without skin data anywhere, the menu keeps its colours.
  TControle seul(nullptr);
  TOvSkinPopupMenu autre(nullptr);
  autre.PopupComponent = &seul;
  const auto ancien2 = Menus::DefinirAffichage([](TPopupMenu&, Integer, Integer) -> TMenuItem* { return nullptr; });
  autre.Popup(0, 0);
  EXPECT_EQ(autre.BarWidth, 20);
  Menus::DefinirAffichage(ancien2);
}

}  // namespace
}  // namespace ql
