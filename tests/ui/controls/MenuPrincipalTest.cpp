// The main menu (measures, check-mark list, menu loop) and the skinned pop-up menu's colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/controls/OvSkinMenu.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/MenuUtilitaires.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/graphics/RegionArrondie.h"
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
  // Captions are measured in the font they are drawn in (the system's menu font here).
  TCanvas police(nullptr);
  TMenuUtilitaires::Menu_GetSystemFont(police.Font);
  m.MesurerItem(fichier, c, w, h);
  EXPECT_EQ(w, police.TextWidth(u"Fichier"));  // on the bar: the caption alone
  m.MesurerItem(enregistrer, c, w, h);
  TCanvas titre(nullptr);  // without a command the item is a title: in the title font
  titre.Font = m.FontMenuTitre;
  EXPECT_EQ(w, titre.TextWidth(u"Enregistrer") + 26 + 40);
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

// A mouse event at a point of a window, its global position computed from it.
void SourisMenuPrincipal(QWidget* w, QEvent::Type type, QPoint p) {
  const bool bouton = type != QEvent::MouseMove;
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), bouton ? Qt::LeftButton : Qt::NoButton,
                bouton ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(), Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TMenuItem* ItemPrincipal(TMenuItem* AParent, const char16_t* ACaption, std::function<void(TMenuItem*)> AClic = {}) {
  auto* i = AParent->Add(Construire<TOvMenuItem>());
  i->Caption = ACaption;
  i->OnClick = std::move(AClic);
  return i;
}

// The bar of the main menu: a press opens the drop-down under the item, moving over another
// item of the bar opens that one instead, the loop runs once around both, and the chosen
// command runs after the loop has ended.
TEST(OvMainMenu, BarreMenuDeroulantsEtBoucle) {
  QWidget fenetre;
  fenetre.resize(400, 300);
  TOvMainMenu m(nullptr);
  std::vector<bool> boucle;
  m.NotifyEnterLoop = [&](bool entree) { boucle.push_back(entree); };
  auto* fichier = m.AjouterItem(Construire<TOvMenuItem>());
  fichier->Caption = u"Fichier";
  ItemPrincipal(fichier, u"Ouvrir", [](TMenuItem*) {});
  auto* edition = m.AjouterItem(Construire<TOvMenuItem>());
  edition->Caption = u"Edition";
  int copies = 0;
  bool boucleFinieAuClic = false;
  ItemPrincipal(edition, u"Copier", [&](TMenuItem*) {
    ++copies;
    boucleFinieAuClic = !m.BoucleEnCours();
  });
  QWidget* barre = m.CreerBarre(&fenetre);
  fenetre.show();
  ASSERT_EQ(barre->parentWidget(), &fenetre);
  EXPECT_EQ(barre->height(), 25);  // the first item's 21 + 4
  const QPoint surFichier(10, 5);
  // The items are laid side by side: the second one starts after the first one's width.
  TCanvas c(nullptr);
  TMenuUtilitaires::Menu_GetSystemFont(c.Font);
  const QPoint surEdition(c.TextWidth(u"Fichier") + 12 + 10, 5);

  QWidget* premier = nullptr;
  QWidget* second = nullptr;
  QPoint placePremier, placeSecond;
  QTimer::singleShot(0, [&] {
    premier = QApplication::activePopupWidget();
    ASSERT_NE(premier, nullptr);
    placePremier = premier->pos();
    // Over "Edition" on the bar: the drop-down of "Fichier" closes, that of "Edition" opens.
    SourisMenuPrincipal(premier, QEvent::MouseMove, premier->mapFromGlobal(barre->mapToGlobal(surEdition)));
    QTimer::singleShot(0, [&] {
      second = QApplication::activePopupWidget();
      ASSERT_NE(second, nullptr);
      placeSecond = second->pos();
      SourisMenuPrincipal(second, QEvent::MouseButtonRelease, QPoint(20, 12));
    });
  });
  SourisMenuPrincipal(barre, QEvent::MouseButtonPress, surFichier);
  EXPECT_EQ(placePremier, barre->mapToGlobal(QPoint(0, 25)));  // under the item, left-aligned
  EXPECT_EQ(placeSecond, barre->mapToGlobal(QPoint(c.TextWidth(u"Fichier") + 12, 25)));  // under "Edition"
  EXPECT_EQ(copies, 1);
  EXPECT_TRUE(boucleFinieAuClic);
  EXPECT_EQ(boucle, (std::vector<bool>{true, false}));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

  // A press then a press outside closes the menu without command; the loop ends all the same.
  boucle.clear();
  QTimer::singleShot(0, [&] {
    QWidget* p = QApplication::activePopupWidget();
    ASSERT_NE(p, nullptr);
    p->close();
  });
  SourisMenuPrincipal(barre, QEvent::MouseButtonPress, surEdition);
  EXPECT_EQ(copies, 1);
  EXPECT_EQ(boucle, (std::vector<bool>{true, false}));
}

// Flat drop-downs are rounded except under the bar.
TEST(OvMainMenu, MenuDeroulantPlat) {
  TOvMainMenu m(nullptr);
  m.FlatMenu = true;
  QWidget w;
  w.resize(60, 40);
  m.AjusterFenetre(&w);
  EXPECT_TRUE(w.mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(w.mask().contains(QPoint(59, 0)));
  EXPECT_FALSE(w.mask().contains(QPoint(0, 39)));
  EXPECT_FALSE(w.mask().contains(QPoint(59, 39)));
  EXPECT_TRUE(w.mask().contains(QPoint(30, 20)));
  m.FlatMenu = false;
  m.AjusterFenetre(&w);
  EXPECT_TRUE(w.mask().isEmpty());
}

// Reading right to left mirrors the menus, only on a right-to-left system.
TEST(OvMainMenu, LectureDeDroiteAGauche) {
  struct Cas {
    TBiDiMode mode;
    bool systeme;
    bool miroir;
  };
  const Cas cas[] = {{TBiDiMode::bdLeftToRight, true, false},
                     {TBiDiMode::bdRightToLeft, false, false},
                     {TBiDiMode::bdRightToLeft, true, true},
                     {TBiDiMode::bdRightToLeftReadingOnly, true, true}};
  for (const Cas& k : cas) {
    const auto ancien = Menus::DefinirSystemeDroiteAGauche([&] { return k.systeme; });
    EXPECT_EQ(Menus::LectureDroiteAGauche(k.mode), k.miroir);
    Menus::DefinirSystemeDroiteAGauche(ancien);
  }

  const auto ancien = Menus::DefinirSystemeDroiteAGauche([] { return true; });
  TOvMainMenu m(nullptr);
  m.BarColor = 0x0000FF;
  m.Color = 0xFFFFFF;
  m.Degrade = false;
  auto* fichier = m.AjouterItem(Construire<TOvMenuItem>());
  fichier->Caption = u"Fichier";
  ItemPrincipal(fichier, u"Ouvrir", [](TMenuItem*) {});
  TMenuItem* second = ItemPrincipal(fichier, u"Fermer", [](TMenuItem*) {});
  ItemPrincipal(fichier, u"Quitter", [](TMenuItem*) {});
  for (const bool rtl : {false, true}) {
    m.BiDiMode = rtl ? TBiDiMode::bdRightToLeft : TBiDiMode::bdLeftToRight;
    TBitmap b;
    b.SetSize(120, 21);
    m.DessinerItem(second, *b.Canvas(), Rect(0, 0, 120, 21), false);
    EXPECT_EQ(b.Pixel(rtl ? 115 : 4, 10), 0x0000FF) << rtl;  // the bar on the reading side
    EXPECT_EQ(b.Pixel(rtl ? 4 : 115, 10), 0xFFFFFF) << rtl;
  }
  // The bar lays its items out from the right edge.
  QWidget fenetre;
  fenetre.resize(300, 100);
  QWidget* barre = m.CreerBarre(&fenetre);
  barre->resize(300, barre->height());
  fenetre.show();
  int ouvertures = 0;
  m.NotifyEnterLoop = [&](bool entree) { ouvertures += entree; };
  QTimer::singleShot(0, [&] {
    QWidget* p = QApplication::activePopupWidget();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->geometry().right() + 1, barre->mapToGlobal(QPoint(300, 0)).x());  // right-aligned under it
    p->close();
  });
  SourisMenuPrincipal(barre, QEvent::MouseButtonPress, QPoint(295, 5));
  EXPECT_EQ(ouvertures, 1);
  Menus::DefinirSystemeDroiteAGauche(ancien);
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
