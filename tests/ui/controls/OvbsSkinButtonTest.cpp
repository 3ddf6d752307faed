#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "../CaptureControle.h"
#include "tests/ui/Contraste.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/graphics/OvUtilitairesAffichage.h"

namespace ql {
namespace {

using namespace OvbsSkinCtrls;

// A left press on the button and the release at a point.
void Presser(TOvbsSkinButton& b, int x = 1, int y = 1) {
  QMouseEvent appui(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(b.Widget(), &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(x, y), QPointF(x, y), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(b.Widget(), &relache);
}

TEST(OvbsSkinButton, RegleDeLargeur) {
  EXPECT_EQ(LargeurCharte(12, 2), 75);
  EXPECT_EQ(LargeurCharte(120, 30), 180);
  EXPECT_EQ(LargeurCharte(120, 25), 150);
  EXPECT_EQ(LargeurCharte(45, 10), 75);
  EXPECT_EQ(LargeurCharte(46, 10), 76);

  TOvbsSkinButton bouton(nullptr);
  bouton.SetCaption(u"OK");
  EXPECT_EQ(bouton.Width(), 75);
  const String longue = u"Imprimer toutes les fiches de la classe";
  const Integer attendue =
      TOvRetaillageObjet::LargeurTexteSelonPolice(bouton.Font(), longue) + 60;
  const Integer droite = bouton.BoundsRect().Right;
  bouton.SetCaption(longue);
  EXPECT_EQ(bouton.Width(), std::max<Integer>(attendue, 75));
  EXPECT_EQ(bouton.BoundsRect().Right, droite);  // aligned right: the right edge stays
}

TEST(OvbsSkinButton, RangeeTasseeContreLeBordDroit) {
  TCustomControl parent(nullptr);
  parent.SetBounds(0, 0, 500, 60);
  TOvbsSkinButton ok(nullptr), annuler(nullptr);
  ok.SetParent(&parent);
  annuler.SetParent(&parent);
  ok.SetCaption(u"OK");
  annuler.SetCaption(u"Annuler");
  ok.SetBounds(300, 10, 75, 26);
  annuler.SetBounds(375, 10, 75, 26);
  ok.SetGroupeAlignementIndex(1);
  annuler.SetGroupeAlignementIndex(1);
  ok.SetCaption(u"Valider et imprimer");
  EXPECT_GT(ok.Width(), 75);
  EXPECT_EQ(ok.BoundsRect().Right, 375);
  EXPECT_EQ(annuler.BoundsRect().Left, 375);
  // A longer "Annuler" keeps its right edge and pushes "OK" to the left.
  annuler.SetCaption(u"Annuler toutes les saisies");
  EXPECT_EQ(annuler.BoundsRect().Right, 450);
  EXPECT_EQ(ok.BoundsRect().Right, annuler.BoundsRect().Left);

  std::vector<TRect> gauche{Bounds(10, 0, 80, 26), Bounds(100, 0, 75, 26), Bounds(200, 0, 75, 26)};
  TasserRangee(gauche, 0, TLeftRight::taLeftJustify);
  EXPECT_EQ(gauche[1].Left, 90);
  EXPECT_EQ(gauche[2].Left, 165);
}

TEST(OvbsSkinButton, ActivationResultatModalEtGroupes) {
  TFiche fiche(nullptr);
  TOvbsSkinButton ok(nullptr), nonFocalisable(nullptr);
  ok.SetParent(&fiche);
  nonFocalisable.SetParent(&fiche);
  ok.ModalResult = TModalResult::mrOk;
  nonFocalisable.ModalResult = TModalResult::mrCancel;
  nonFocalisable.SetCanFocused(false);
  int clics = 0;
  nonFocalisable.OnClick = [&](TObject*) { ++clics; };
  nonFocalisable.Click();
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(fiche.ModalResult(), TModalResult::mrNone);
  ok.Click();
  EXPECT_EQ(fiche.ModalResult(), TModalResult::mrOk);

  // Grouped: activates on the press, stays down, a second click does not raise it; pressing
  // another of the group releases it.
  TCustomControl parent(nullptr);
  TOvbsSkinButton a(nullptr), b(nullptr);
  a.SetParent(&parent);
  b.SetParent(&parent);
  a.SetGroupIndex(1);
  b.SetGroupIndex(1);
  EXPECT_FALSE(a.CanFocused());
  int activations = 0;
  a.OnClick = [&](TObject*) { ++activations; };
  Presser(a);
  EXPECT_EQ(activations, 1);
  EXPECT_TRUE(a.Down());
  Presser(a);
  EXPECT_TRUE(a.Down());
  EXPECT_EQ(activations, 1);
  Presser(b);
  EXPECT_TRUE(b.Down());
  EXPECT_FALSE(a.Down());

  // A push button: released outside, no activation.
  TOvbsSkinButton pousser(nullptr);
  int n = 0;
  pousser.OnClick = [&](TObject*) { ++n; };
  Presser(pousser, 200, 200);
  EXPECT_FALSE(pousser.Down());
  EXPECT_EQ(n, 0);
  Presser(pousser);
  EXPECT_EQ(n, 1);
  pousser.SetCaption(u"&Imprimer");
  essais::EnregistrerCapture(pousser, "bouton_skin");
  // The caption reads (greyed, darkened just enough, it is drawn the same way).
  for (const bool actif : {true, false}) {
    pousser.SetEnabled(actif);
    const QImage image = pousser.Widget()->grab().toImage();
    TCanvas c(nullptr);
    c.Font = pousser.Font();
    const TSize t{c.TextWidth(u"Imprimer"), c.TextHeight(u"Imprimer")};
    const auto p = OvbsSkinCtrls::Placer(Rect(0, 0, pousser.Width(), pousser.Height()), TSize{0, 0}, t,
                                         pousser.Spacing, pousser.Margin, pousser.Layout, false);
    essais::AttendreLisible(image, QRect(p.Texte.X, p.Texte.Y + 2, t.cx, t.cy - 4),
                            actif ? "bouton_skin" : "bouton_skin grisé");
  }
}

TEST(OvbsSkinButton, ImageEtPlacement) {
  struct TCas {
    Integer Num;
    bool Enabled, Down, Hot;
    Integer Image;
  };
  const TCas cas[] = {{4, true, false, true, 4}, {4, true, true, true, 3}, {4, false, false, false, 2},
                      {1, false, false, false, 1}, {3, true, false, true, 1}, {2, true, true, true, 1},
                      {4, true, false, false, 1}};
  for (const TCas& c : cas) EXPECT_EQ(ChoixImage(c.Num, c.Enabled, c.Down, c.Hot), c.Image) << c.Num;

  const TRect r = Rect(0, 0, 100, 26);
  auto p = Placer(r, {16, 16}, {40, 14}, 4, -1, TbsButtonLayout::blGlyphLeft, false);
  EXPECT_EQ(p.Glyphe, (TPoint{50 - 30, 13 - 8}));
  EXPECT_EQ(p.Texte, (TPoint{50 + 30 - 40, 13 - 7}));
  auto d = Placer(r, {16, 16}, {40, 14}, 4, -1, TbsButtonLayout::blGlyphLeft, true);
  EXPECT_EQ(d.Glyphe, (TPoint{p.Glyphe.X + 1, p.Glyphe.Y + 1}));
  EXPECT_EQ(d.Texte, (TPoint{p.Texte.X + 1, p.Texte.Y + 1}));
  p = Placer(r, {16, 16}, {40, 14}, 4, 3, TbsButtonLayout::blGlyphRight, false);
  EXPECT_EQ(p.Glyphe.X, 100 - 16 - 3);
  EXPECT_EQ(p.Texte.X, 81 - 4 - 40);
  p = Placer(Rect(0, 0, 60, 60), {16, 16}, {40, 14}, 4, -1, TbsButtonLayout::blGlyphTop, false);
  EXPECT_EQ(p.Glyphe.Y, 30 - 17);
  EXPECT_EQ(p.Texte.Y, 30 + 17 - 14);
  p = Placer(Rect(0, 0, 60, 60), {16, 16}, {40, 14}, 4, 2, TbsButtonLayout::blGlyphBottom, false);
  EXPECT_EQ(p.Glyphe.Y, 60 - 16 - 2);
  EXPECT_EQ(p.Texte.Y, 42 - 4 - 14);
}

}  // namespace
}  // namespace ql

namespace ql {
namespace {

TEST(OvbsSkinButtonClavier, EspaceEntreeDefautEtAnnulation) {
  TFiche fiche(nullptr);
  Possede<TOvbsSkinButton> ok(Construire<TOvbsSkinButton>(nullptr));
  Possede<TOvbsSkinButton> annuler(Construire<TOvbsSkinButton>(nullptr));
  ok->SetParent(&fiche);
  annuler->SetParent(&fiche);
  ok->Default = true;
  annuler->Cancel = true;
  int clicsOk = 0, clicsAnnuler = 0;
  ok->OnClick = [&](TObject*) { ++clicsOk; };
  annuler->OnClick = [&](TObject*) { ++clicsAnnuler; };
  fiche.Show();
  // Space: down while pressed, activation at the release.
  EXPECT_TRUE(ok->ToucheEnfoncee(Qt::Key_Space));
  EXPECT_TRUE(ok->Down());
  EXPECT_TRUE(ok->ToucheRelachee(Qt::Key_Space));
  EXPECT_FALSE(ok->Down());
  EXPECT_EQ(clicsOk, 1);
  EXPECT_TRUE(annuler->ToucheEnfoncee(Qt::Key_Return));
  EXPECT_EQ(clicsAnnuler, 1);
  // Dialog keys: Enter goes to the default button while no button has the focus.
  EXPECT_TRUE(ok->DefautActif());
  EXPECT_TRUE(ok->ToucheDialogue(Qt::Key_Return, false));
  EXPECT_FALSE(annuler->ToucheDialogue(Qt::Key_Return, false));
  EXPECT_EQ(clicsOk, 2);
  // With a button focused, that one is the default.
  annuler->Widget()->setFocus();
  EXPECT_FALSE(ok->DefautActif());
  EXPECT_TRUE(annuler->DefautActif());
  // Escape: the cancel button, not with Shift, not when it cannot take the focus.
  EXPECT_FALSE(annuler->ToucheDialogue(Qt::Key_Escape, true));
  EXPECT_TRUE(annuler->ToucheDialogue(Qt::Key_Escape, false));
  EXPECT_EQ(clicsAnnuler, 2);
  annuler->SetCanFocused(false);
  EXPECT_FALSE(annuler->ToucheDialogue(Qt::Key_Escape, false));
  EXPECT_FALSE(annuler->ToucheEnfoncee(Qt::Key_Space));
  // A grouped button takes no focus.
  ok->SetGroupIndex(3);
  EXPECT_FALSE(ok->CanFocused());
  EXPECT_EQ(ok->Widget()->focusPolicy(), Qt::NoFocus);
  fiche.Hide();
}

}  // namespace
}  // namespace ql

#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

TEST(OvbsSkinButtonGlyphe, ImagesDeLaBande) {
  // A strip of 4 images 3 wide, each of its own colour.
  TBitmap bande;
  bande.SetSize(12, 2);
  for (Integer x = 0; x < 12; ++x)
    for (Integer y = 0; y < 2; ++y) bande.SetPixel(x, y, TColor(0x10 * (x / 3 + 1)));
  TBitmap image;
  OvbsSkinCtrls::ImageDeLaBande(bande, 4, 3, image);
  ASSERT_EQ(image.Width(), 3);
  EXPECT_EQ(image.Height(), 2);
  EXPECT_EQ(image.Pixel(0, 0), TColor(0x30));
  OvbsSkinCtrls::ImageDeLaBande(bande, 4, 5, image);
  EXPECT_TRUE(image.Empty());
  Possede<TOvbsSkinButton> b(Construire<TOvbsSkinButton>(nullptr));
  b->NumGlyphs = 4;
  b->SetGlyph(&bande);
  ASSERT_NE(b->Glyph(), nullptr);
  EXPECT_EQ(b->Glyph()->Width(), 12);
  b->SetCaption(u"Imprimer");
  b->Widget()->resize(b->Width(), b->Height());
  essais::EnregistrerCapture(*b, "bouton_glyphe");
  b->SetGlyph(nullptr);
  EXPECT_EQ(b->Glyph(), nullptr);
}

}  // namespace
}  // namespace ql
