// The buttons' actions: the action's picture becomes the glyph of a button that has none (on
// magenta for the skinned push button, on the glyph's transparent colour for the speed button)
// and follows the action while it is its copy; caption, check mark and group follow; a click runs
// the action by the buttons' rules; the speed button's dragging states.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "ui/CaptureControle.h"
#include "ui/controls/OvMainMenu.h"
#include "ui/controls/OvMenuItem.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/controls/VCLBtns.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/Graphiques.h"
#include "ui/vcl/Menus.h"

namespace ActionsBoutonsTest {
using namespace ql;

constexpr TColor Rouge = 0x0000FF, Bleu = 0xFF0000, Vert = 0x00A000;

// A picture of the list's size: a square of that colour on a silver background left out.
Possede<TBitmap> Image(Integer ALargeur, Integer AHauteur, TColor ACouleur) {
  auto b = CreerPossede<TBitmap>();
  b->SetSize(ALargeur, AHauteur);
  for (Integer y = 0; y < AHauteur; ++y)
    for (Integer x = 0; x < ALargeur; ++x)
      b->SetPixel(x, y, x >= 4 && x < ALargeur - 4 && y >= 4 && y < AHauteur - 4 ? ACouleur : clSilver);
  b->Transparent = true;
  b->TransparentColor = clSilver;
  return b;
}

// An action list with three pictures (red, blue, green) of that size.
struct TListe {
  TActionList Liste{nullptr};
  TImageList Images;
  TAction* Action = Construire<TAction>(&Liste);
  TListe(Integer ALargeur, Integer AHauteur) : Images(nullptr, ALargeur, AHauteur) {
    for (TColor c : {Rouge, Bleu, Vert}) Images.Add(Image(ALargeur, AHauteur, c));
    Liste.Images = &Images;
    Action->SetCaption(u"Imprimer");
    Action->SetImageIndex(0);
  }
};

void Souris(QWidget* w, QEvent::Type t, int x, int y) {
  QMouseEvent e(t, QPointF(x, y), w->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(TOvbsSkinButton, ImageDeLAction) {
  TListe l(16, 16);
  TOvbsSkinButton b(nullptr);
  b.SetAction(l.Action);
  EXPECT_EQ(b.Caption, u"Imprimer");
  ASSERT_NE(b.Glyph(), nullptr);
  EXPECT_EQ(b.Glyph()->Width(), 16);
  EXPECT_EQ(b.Glyph()->Height(), 16);
  EXPECT_EQ(b.Glyph()->Pixel(0, 0), clFuchsia);  // the list's transparent pixels: magenta
  EXPECT_EQ(b.Glyph()->Pixel(8, 8), Rouge);
  EXPECT_TRUE(b.Glyph()->Transparent);
  EXPECT_EQ(b.Glyph()->TransparentColor, clFuchsia);
  EXPECT_EQ(b.NumGlyphs, 1);

  // The copy follows the action's picture; a number out of the list leaves no glyph, and the
  // next valid one comes back.
  l.Action->SetImageIndex(1);
  EXPECT_EQ(b.Glyph()->Pixel(8, 8), Bleu);
  l.Action->SetImageIndex(7);
  EXPECT_EQ(b.Glyph(), nullptr);
  l.Action->SetImageIndex(2);
  ASSERT_NE(b.Glyph(), nullptr);
  EXPECT_EQ(b.Glyph()->Pixel(8, 8), Vert);

  // A glyph of the button's own stays.
  TOvbsSkinButton propre(nullptr);
  const Possede<TBitmap> sien = Image(20, 20, 0x123456);
  propre.SetGlyph(sien.get());
  propre.SetAction(l.Action);
  EXPECT_EQ(propre.Glyph()->Width(), 20);
  l.Action->SetImageIndex(0);
  EXPECT_EQ(propre.Glyph()->Pixel(8, 8), 0x123456);
  EXPECT_EQ(b.Glyph()->Pixel(8, 8), Rouge);

  // No images in the list: no glyph.
  TActionList sansImages(nullptr);
  auto* a = Construire<TAction>(&sansImages);
  a->SetImageIndex(0);
  TOvbsSkinButton nu(nullptr);
  nu.SetAction(a);
  EXPECT_EQ(nu.Glyph(), nullptr);

  // The caption follows with the width rule.
  l.Action->SetCaption(u"Imprimer toutes les fiches de la classe");
  EXPECT_EQ(b.Caption, u"Imprimer toutes les fiches de la classe");
  EXPECT_GT(b.Width(), 75);
}

TEST(TOvbsSkinButton, ActivationParLAction) {
  TFiche fiche(nullptr);
  TListe l(16, 16);
  int executions = 0;
  l.Action->OnExecute = [&](TObject*) { ++executions; };
  TOvbsSkinButton b(nullptr);
  b.SetParent(&fiche);
  b.ModalResult = TModalResult::mrOk;
  b.SetAction(l.Action);
  b.Click();
  EXPECT_EQ(executions, 1);
  EXPECT_EQ(fiche.ModalResult(), TModalResult::mrOk);
  // A button that cannot take the focus gives no modal result, and still runs its action.
  fiche.SetModalResult(TModalResult::mrNone);
  b.SetCanFocused(false);
  b.Click();
  EXPECT_EQ(executions, 2);
  EXPECT_EQ(fiche.ModalResult(), TModalResult::mrNone);
  // Its own OnClick, and nothing more.
  int propres = 0;
  b.OnClick = [&](TObject*) { ++propres; };
  b.Click();
  EXPECT_EQ(propres, 1);
  EXPECT_EQ(executions, 2);
  // A disabled action disables the button.
  l.Action->SetEnabled(false);
  EXPECT_FALSE(b.Enabled());
}

TEST(TTymSpeedButton, ImageEtEtatsDeLAction) {
  // A list twice as wide as high: the copied glyph is still one image.
  TListe l(32, 16);
  TTymSpeedButton b(nullptr);
  b.SetAction(l.Action);
  ASSERT_NE(b.Glyph(), nullptr);
  EXPECT_EQ(b.Glyph()->Width(), 32);
  EXPECT_EQ(b.NumGlyphs(), 1);
  EXPECT_EQ(b.Glyph()->Pixel(0, 0), clOlive);  // the glyph's own transparent colour
  EXPECT_EQ(b.Glyph()->Pixel(10, 8), Rouge);
  l.Action->SetImageIndex(1);
  EXPECT_EQ(b.Glyph()->Pixel(10, 8), Bleu);
  // The state's images come from the new glyph.
  const auto [liste, index] = b.ImageGlyphe(TTymButtonState::bsUp);
  ASSERT_NE(liste, nullptr);
  EXPECT_EQ(liste->Width(), 32);

  // Another transparent colour: the picture comes on it.
  TTymSpeedButton autre(nullptr);
  autre.SetGlyphTransparentColor(clFuchsia);
  autre.SetAction(l.Action);
  EXPECT_EQ(autre.Glyph()->Pixel(0, 0), clFuchsia);

  // The group and the check mark: a checked action of a group holds its button down.
  TCustomControl hote(nullptr);
  TListe g(16, 16);
  auto* gras = g.Action;
  auto* italique = Construire<TAction>(&g.Liste);
  gras->SetGroupIndex(1);
  italique->SetGroupIndex(1);
  gras->SetChecked(true);
  TTymSpeedButton bg(nullptr), bi(nullptr);
  bg.SetParent(&hote);
  bi.SetParent(&hote);
  bg.SetAction(gras);
  bi.SetAction(italique);
  EXPECT_EQ(bg.GroupIndex, 1);
  EXPECT_TRUE(bg.Down());
  EXPECT_FALSE(bi.Down());
  italique->SetChecked(true);
  EXPECT_TRUE(bi.Down());
  EXPECT_FALSE(bg.Down());
  EXPECT_EQ(bg.Etat(), TTymButtonState::bsUp);
}

TEST(TTymSpeedButton, GlissementEtClic) {
  TCustomControl hote(nullptr);
  hote.SetBounds(0, 0, 200, 60);
  TListe l(16, 16);
  int executions = 0;
  l.Action->OnExecute = [&](TObject*) { ++executions; };
  TTymSpeedButton b(nullptr);
  b.SetParent(&hote);
  b.SetBounds(10, 10, 80, 24);
  b.BevelOuterWidth = 2;
  b.SetAction(l.Action);
  hote.Widget()->show();
  QWidget* w = b.Widget();
  const auto haut = b.Disposition();

  // Pressed: down, the content moved by the bevels; dragged off: up; back over it: down.
  Souris(w, QEvent::MouseButtonPress, 5, 5);
  EXPECT_TRUE(b.Glisse());
  EXPECT_EQ(b.Etat(), TTymButtonState::bsDown);
  EXPECT_EQ(b.Disposition().Glyphe.Left, haut.Glyphe.Left + 2);
  Souris(w, QEvent::MouseMove, 120, 5);
  EXPECT_EQ(b.Etat(), TTymButtonState::bsUp);
  EXPECT_EQ(b.Disposition().Glyphe.Left, haut.Glyphe.Left);
  Souris(w, QEvent::MouseMove, 40, 12);
  EXPECT_EQ(b.Etat(), TTymButtonState::bsDown);
  // Released off the button: no click.
  Souris(w, QEvent::MouseMove, 40, -30);
  Souris(w, QEvent::MouseButtonRelease, 40, -30);
  EXPECT_FALSE(b.Glisse());
  EXPECT_EQ(b.Etat(), TTymButtonState::bsUp);
  EXPECT_EQ(executions, 0);
  // Released on it: the action runs.
  Souris(w, QEvent::MouseButtonPress, 5, 5);
  Souris(w, QEvent::MouseButtonRelease, 6, 6);
  EXPECT_EQ(executions, 1);
  EXPECT_EQ(b.Etat(), TTymButtonState::bsUp);

  // A grouped button that is down stays exclusive while dragged on and off.
  b.GroupIndex = 2;
  b.SetDown(true);
  Souris(w, QEvent::MouseButtonPress, 5, 5);
  EXPECT_EQ(b.Etat(), TTymButtonState::bsExclusive);
  Souris(w, QEvent::MouseMove, 120, 5);
  EXPECT_EQ(b.Etat(), TTymButtonState::bsExclusive);
  Souris(w, QEvent::MouseButtonRelease, 120, 5);
  EXPECT_TRUE(b.Down());
  b.GroupIndex = 0;
  b.SetDown(false);

  // Disabled while dragged: the dragging stops.
  Souris(w, QEvent::MouseButtonPress, 5, 5);
  l.Action->SetEnabled(false);
  EXPECT_FALSE(b.Enabled());
  EXPECT_FALSE(b.Glisse());
  EXPECT_EQ(b.Etat(), TTymButtonState::bsDisabled);
  l.Action->SetEnabled(true);
  Souris(w, QEvent::MouseMove, 6, 6);
  EXPECT_EQ(b.Etat(), TTymButtonState::bsUp);
  Souris(w, QEvent::MouseButtonRelease, 6, 6);
  hote.Widget()->hide();
}

TEST(ActionsBoutons, Captures) {
  TCustomControl hote(nullptr);
  hote.SetBounds(0, 0, 360, 44);
  TListe l(16, 16);
  l.Action->SetCaption(u"Imprimer");
  auto* apercu = Construire<TAction>(&l.Liste);
  apercu->SetCaption(u"Aperçu");
  apercu->SetImageIndex(1);
  apercu->SetEnabled(false);
  TOvbsSkinButton a(nullptr);
  TTymSpeedButton b(nullptr), c(nullptr);
  a.SetParent(&hote);
  b.SetParent(&hote);
  c.SetParent(&hote);
  a.SetBounds(4, 8, 75, 26);
  a.Spacing = 4;
  a.SetAction(l.Action);
  a.SetBounds(4, 8, a.Width(), 26);
  b.SetBounds(130, 6, 110, 30);
  b.Transparent = false;
  b.SetAction(l.Action);
  c.SetBounds(246, 6, 110, 30);
  c.Transparent = false;
  c.SetAction(apercu);
  hote.Widget()->show();
  // The speed button held down by a press.
  b.MouseDown(TMouseButton::mbLeft, 4, 4);
  essais::EnregistrerCapture(hote, "boutons_actions");
  b.MouseUp(TMouseButton::mbLeft, 4, 4);
  hote.Widget()->hide();
}

TEST(ActionsBoutons, MenuPrincipalSuitSesActions) {
  // The main menu's drop-down shows its items as their actions are at its opening.
  TFiche fiche(nullptr);
  fiche.SetBounds(40, 40, 320, 160);
  TListe l(16, 16);
  TOvMainMenu menu(nullptr);
  menu.SetImages(&l.Images);
  auto* fichier = menu.AjouterItem(Construire<TOvMenuItem>());
  fichier->Caption = u"Fichier";
  auto* imprimer = l.Action;
  imprimer->SetShortCut(ShortCut('P', TShiftState{TShiftStateItem::ssCtrl}));
  imprimer->OnExecute = [](TObject*) {};
  auto* apercu = Construire<TAction>(&l.Liste);
  apercu->SetCaption(u"Aperçu");
  apercu->SetImageIndex(1);
  apercu->OnExecute = [](TObject*) {};
  bool apercuPossible = true;
  apercu->OnUpdate = [&](TObject*) { apercu->SetEnabled(apercuPossible); };
  auto* grille = Construire<TAction>(&l.Liste);
  grille->SetCaption(u"Grille");
  grille->SetChecked(true);
  grille->OnExecute = [](TObject*) {};
  TMenuItem* items[3] = {};
  TAction* actions[3] = {imprimer, apercu, grille};
  for (int i = 0; i < 3; ++i) {
    items[i] = fichier->Add(Construire<TOvMenuItem>());
    items[i]->SetAction(actions[i]);
  }
  menu.Loaded();
  menu.CreerBarre(fiche.Widget());
  fiche.Show();
  apercuPossible = false;
  bool vuDesactive = false;
  QTimer::singleShot(0, [&] {
    QWidget* deroulant = QApplication::activePopupWidget();
    ASSERT_NE(deroulant, nullptr);
    vuDesactive = !items[1]->Enabled;
    const char* racine = std::getenv("QL_TEST_TMP");
    const std::filesystem::path dossier =
        std::filesystem::path(racine ? racine : testing::TempDir()) / "controles";
    std::filesystem::create_directories(dossier);
    EXPECT_TRUE(deroulant->grab().save(QString::fromStdString((dossier / "menu_actions.png").string())));
    deroulant->close();
  });
  menu.OuvrirMenuDeroulant(fichier);
  EXPECT_TRUE(vuDesactive);  // updated as the drop-down opened
  EXPECT_EQ(items[0]->ShortCutText, u"Ctrl+P");
  EXPECT_EQ(items[1]->ImageIndex, 1);
  EXPECT_TRUE(items[2]->Checked);
  // Items that run an action are no titles.
  EXPECT_FALSE(TStyleMenuDessine::EstTitre(items[0]));
  fiche.Hide();
}

}  // namespace ActionsBoutonsTest
