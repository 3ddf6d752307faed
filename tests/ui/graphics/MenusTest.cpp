// Owner-drawn pop-up menus: measures, titles, visible items, placement, the user's animation
// setting, the rounded window region; items drawn on bitmaps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QTimer>

#include "ui/graphics/MenuUtilitaires.h"
#include "ui/graphics/OvPopupMenu.h"
#include "ui/graphics/RegionArrondie.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

TMenuItem* ItemMenu(const char16_t* caption, bool commande = true) {
  auto* i = Construire<TMenuItem>();
  i->Caption = caption;
  if (commande) i->OnClick = [](TMenuItem*) {};
  return i;
}

Integer PixelsMenu(const TBitmap& b, TColor c) {
  Integer n = 0;
  for (Integer y = 0; y < b.Height(); ++y)
    for (Integer x = 0; x < b.Width(); ++x) n += b.Pixel(x, y) == c;
  return n;
}

TEST(MenuUtilitaires, ItemsVisiblesEtLigne) {
  TMenuItem racine;
  for (const char16_t* c : {u"a", u"b", u"c", u"d"}) racine.Add(ItemMenu(c));
  racine.Items(0)->Visible = false;
  racine.Items(3)->Visible = false;
  EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(&racine), 1);
  EXPECT_EQ(TMenuUtilitaires::GetLastVisibleMenuIndex(&racine), 2);
  EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(racine.Items(1)));
  EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(racine.Items(2)));
  EXPECT_FALSE(TMenuUtilitaires::IsLastMenuVisible(racine.Items(3)));  // hidden
  racine.Items(2)->Break = true;
  EXPECT_TRUE(TMenuUtilitaires::IsLastMenuVisible(racine.Items(1)));  // next starts a column
  TMenuItem vide;
  EXPECT_EQ(TMenuUtilitaires::GetFirstVisibleMenuIndex(&vide), 0);
  Integer y, x1, x2;
  TMenuUtilitaires::LigneSeparateur(Rect(0, 10, 100, 31), 20, true, y, x1, x2);
  EXPECT_EQ((std::array{y, x1, x2}), (std::array{20, 24, 98}));
  TMenuUtilitaires::LigneSeparateur(Rect(0, 10, 100, 31), 20, false, y, x1, x2);
  EXPECT_EQ((std::array{y, x1, x2}), (std::array{20, 2, 76}));
}

TEST(OvPopupMenu, ValeursEtMesures) {
  TOvPopupMenu m(nullptr);
  EXPECT_TRUE(m.OwnerDraw());
  EXPECT_EQ(m.FontMenuTitre.Size, 8);
  TMenuItem* premier = m.AjouterItem(ItemMenu(u"Ouvrir"));
  TMenuItem* sep = m.AjouterItem(ItemMenu(u"-"));
  TMenuItem* autre = m.AjouterItem(ItemMenu(u"Fermer"));
  autre->ShortCutText = u"Ctrl+W";
  auto* sous = Construire<TMenuItem>();
  sous->Caption = u"Sous";
  autre->Add(sous);
  TCanvas c(nullptr);
  Integer w = 0, h = 0;
  m.MesurerItem(sep, c, w, h);
  EXPECT_EQ(h, 21);  // as high as an ordinary item
  m.MesurerItem(premier, c, w, h);
  EXPECT_EQ(h, 25);  // the first item 4 more
  EXPECT_EQ(w, c.TextWidth(u"Ouvrir") + 20 + 20);
  sous->OnAdvancedDrawItem = nullptr;
  m.MesurerItem(autre, c, w, h);
  EXPECT_EQ(w, c.TextWidth(u"Fermer") + c.TextWidth(u"Ctrl+W") + 40);
  EXPECT_TRUE(static_cast<bool>(sous->OnAdvancedDrawItem));  // sub-items hooked when measured

  TMenuItem* t = ItemMenu(u"Titre", false);
  EXPECT_TRUE(TOvPopupMenu::EstTitre(t));
  t->Add(ItemMenu(u"x"));
  EXPECT_FALSE(TOvPopupMenu::EstTitre(t));
  TObject::Free(t);
  EXPECT_FALSE(TOvPopupMenu::EstTitre(sep));
}

TEST(OvPopupMenu, TitreJamaisSurligne) {
  TOvPopupMenu m(nullptr);
  m.Degrade = false;
  m.AjouterItem(ItemMenu(u"Premier"));
  TMenuItem* titre = m.AjouterItem(ItemMenu(u"&Titre", false));
  TMenuItem* commande = m.AjouterItem(ItemMenu(u"Commande"));
  m.AjouterItem(ItemMenu(u"Dernier"));
  TBitmap b;
  b.SetSize(120, 21);
  m.DessinerItem(titre, *b.Canvas(), Rect(0, 0, 120, 21), true);
  EXPECT_EQ(PixelsMenu(b, clRed), 0);  // no selection colour on a title
  m.DessinerItem(commande, *b.Canvas(), Rect(0, 0, 120, 21), true);
  EXPECT_GT(PixelsMenu(b, clRed), 100);
  commande->Enabled = false;
  m.DessinerItem(commande, *b.Canvas(), Rect(0, 0, 120, 21), true);
  EXPECT_EQ(PixelsMenu(b, clRed), 0);  // a disabled item is not highlighted
}

TEST(OvPopupMenu, PlacementCommeMenuBarre) {
  const TRect moniteur = Rect(0, 0, 1024, 768);
  EXPECT_EQ(TOvPopupMenu::PositionCommeMenuBarre({1000, 50}, 200, moniteur, true), (TPoint{824, 50}));
  EXPECT_EQ(TOvPopupMenu::PositionCommeMenuBarre({100, 50}, 200, moniteur, true), (TPoint{100, 50}));
  EXPECT_EQ(TOvPopupMenu::PositionCommeMenuBarre({100, 50}, 200, moniteur, false), (TPoint{0, 50}));
}

TEST(OvPopupMenu, AnimationRemiseMemeSiLaCommandeEchoue) {
  TOvPopupMenu m(nullptr);
  int fermetures = 0, ouvertures = 0;
  m.OnPopupClosed = [&](TObject*) { ++fermetures; };
  m.OnInitBeforePopup = [&](TObject*) { ++ouvertures; };
  TMenuItem* echec = m.AjouterItem(ItemMenu(u"Echoue"));
  echec->OnClick = [](TMenuItem*) { throw Exception(u"commande en échec"); };
  bool animationPendant = true;
  const auto ancien = Menus::DefinirAffichage([&](TPopupMenu& menu, Integer, Integer) {
    animationPendant = QApplication::isEffectEnabled(Qt::UI_AnimateMenu);
    return menu.Items()->Items(0);
  });
  QApplication::setEffectEnabled(Qt::UI_General, true);  // menu animation counts only with it
  for (const bool reglage : {true, false}) {
    QApplication::setEffectEnabled(Qt::UI_AnimateMenu, reglage);
    EXPECT_THROW(m.Popup(10, 10), Exception);
    EXPECT_FALSE(animationPendant);
    EXPECT_EQ(QApplication::isEffectEnabled(Qt::UI_AnimateMenu), reglage);
  }
  EXPECT_EQ(ouvertures, 2);
  EXPECT_EQ(fermetures, 2);
  Menus::DefinirAffichage(ancien);
}

void EnvoyerSouris(QWidget* w, QEvent::Type type, QPoint p) {
  QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(MenuAffiche, SousMenuOuvertAuSurvolEtChoix) {
  TPopupMenu m(nullptr);  // items without handlers: 20 pixels high each
  m.Items()->Add(ItemMenu(u"Premier"));
  TMenuItem* parent = m.Items()->Add(ItemMenu(u"Sous-menu", false));
  TMenuItem* choisi = parent->Add(ItemMenu(u"Dedans", false));
  int clics = 0;
  choisi->OnClick = [&](TMenuItem*) { ++clics; };
  QWidget* sous = nullptr;
  QTimer::singleShot(0, [&] {
    QWidget* haut = QApplication::activePopupWidget();
    ASSERT_NE(haut, nullptr);
    EnvoyerSouris(haut, QEvent::MouseMove, QPoint(40, 30));  // over the item with sub-items
    sous = QApplication::activePopupWidget();
    ASSERT_NE(sous, haut);
    EnvoyerSouris(sous, QEvent::MouseButtonRelease, QPoint(40, 10));
  });
  m.Popup(100, 100);
  EXPECT_EQ(clics, 1);  // chosen in the sub-menu, run once the menus closed
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(RegionArrondie, CoinsDuMenuPlat) {
  TRegionArrondie r = RegionArrondie::RectangleArrondi(Rect(0, 0, 40, 30), 16);
  r.Carres.push_back(Rect(0, 0, 8, 8));
  EXPECT_TRUE(r.Contient(0, 0));     // square top-left corner
  EXPECT_FALSE(r.Contient(39, 0));   // rounded top-right
  EXPECT_FALSE(r.Contient(0, 29));   // rounded bottom-left
  EXPECT_FALSE(r.Contient(39, 29));  // rounded bottom-right
  EXPECT_TRUE(r.Contient(20, 15));
  EXPECT_TRUE(r.Contient(39, 15));
  EXPECT_FALSE(r.Contient(40, 15));
}

}  // namespace
}  // namespace ql
