// The speed button: glyph and caption placing (same side as one block, different sides each
// at its margins, the down state's offset), margins, glyph counts, frames, dialog keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QKeyEvent>
#include <QShortcut>

#include "ui/CaptureControle.h"
#include "ui/controls/VCLBtns.h"
#include "ui/vcl/Graphiques.h"

namespace SpeedButtonTest {
using namespace ql;

// A caption of a fixed size whatever the area.
VCLBtns::TMesureTexte Texte(Integer l, Integer h) {
  return [=](const TRect&) { return TSize{l, h}; };
}

VCLBtns::TParametresDisposition Parametres(TTymButtonAlign g, TTymButtonAlign c) {
  VCLBtns::TParametresDisposition p;
  p.Zone = Rect(0, 0, 100, 30);
  p.Glyphe = TSize{16, 16};
  p.AvecTexte = true;
  p.GlyphAlign = g;
  p.CaptionAlign = c;
  return p;
}

TEST(VCLBtns, UnBlocSurLeMemeCote) {
  using A = TTymButtonAlign;
  // Centred: glyph then caption, 4 pixels apart, the block in the middle.
  auto p = Parametres(A::baCenter, A::baCenter);
  auto d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe, Rect(20, 7, 36, 23));
  EXPECT_EQ(d.Texte, Rect(40, 8, 80, 22));
  // Against the left: the glyph (nearer) at its margin.
  p = Parametres(A::baLeft, A::baLeft);
  p.GlyphHorizMargin = 3;
  p.CaptionHorizMargin = 9;
  d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe.Left, 3);
  EXPECT_EQ(d.Texte.Left, 23);
  // Glyph on the right of the caption, against the right: the glyph at its margin there.
  p.GlyphAlign = p.CaptionAlign = A::baRight;
  p.Layout = TTymButtonLayout::blGlyphRight;
  d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe.Right, 97);
  EXPECT_EQ(d.Texte.Right, 77);
  // Glyph above, against the top: both level horizontally; the block at the top margin.
  p = Parametres(A::baTop, A::baTop);
  p.Zone = Rect(0, 0, 100, 60);
  p.Layout = TTymButtonLayout::blGlyphTop;
  p.GlyphVertMargin = 2;
  p.CaptionVertMargin = 5;
  d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe, Rect(42, 2, 58, 18));
  EXPECT_EQ(d.Texte, Rect(30, 22, 70, 36));
  // Both on one point.
  p = Parametres(A::baCenter, A::baCenter);
  p.Layout = TTymButtonLayout::blGlyphCenter;
  d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe, Rect(42, 7, 58, 23));
  EXPECT_EQ(d.Texte, Rect(30, 8, 70, 22));
  // No caption: no spacing, the glyph alone centred; a glyph-less button keeps the caption.
  p.AvecTexte = false;
  p.Layout = TTymButtonLayout::blGlyphLeft;
  d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe, Rect(42, 7, 58, 23));
  p.AvecTexte = true;
  p.Glyphe = TSize{};
  d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Texte, Rect(30, 8, 70, 22));
  EXPECT_TRUE(d.Glyphe.EstVide());
}

TEST(VCLBtns, CotesDifferentsEtDecalage) {
  using A = TTymButtonAlign;
  auto p = Parametres(A::baLeft, A::baRight);
  p.GlyphHorizMargin = 4;
  p.CaptionHorizMargin = 6;
  auto d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe.Left, 4);
  EXPECT_EQ(d.Glyphe.Top, 7);
  EXPECT_EQ(d.Texte.Right, 94);  // the caption ends at its margin from the right
  // Glyph on top, caption at the bottom; the caption keeps its area's width.
  p = Parametres(A::baTop, A::baBottom);
  p.Zone = Rect(0, 0, 100, 60);
  p.GlyphVertMargin = 1;
  p.CaptionVertMargin = 2;
  d = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(d.Glyphe, Rect(42, 1, 58, 17));
  EXPECT_EQ(d.Texte, Rect(0, 44, 100, 58));
  // A caption too wide for the room the glyph leaves is measured again inside it.
  p = Parametres(A::baLeft, A::baCenter);
  std::vector<Integer> largeurs;
  d = VCLBtns::Disposer(p, [&](const TRect& z) {
    largeurs.push_back(z.Width());
    return TSize{std::min(90, z.Width()), 14};
  });
  EXPECT_EQ(largeurs, (std::vector<Integer>{100, 80}));
  EXPECT_EQ(d.Texte.Left, 20);
  // Down: moved by the two bevels' widths; a flat button's rectangle starts at (1, 1).
  p = Parametres(A::baCenter, A::baCenter);
  const auto haut = VCLBtns::Disposer(p, Texte(40, 14));
  p.Decalage = 2;
  p.Zone = Rect(1, 1, 101, 31);
  const auto bas = VCLBtns::Disposer(p, Texte(40, 14));
  EXPECT_EQ(bas.Glyphe.Left, haut.Glyphe.Left + 3);
  EXPECT_EQ(bas.Texte.Top, haut.Texte.Top + 3);
}

TEST(VCLBtns, NombreDImages) {
  EXPECT_EQ(VCLBtns::NombreImagesGlyphe(48, 16), 3);
  EXPECT_EQ(VCLBtns::NombreImagesGlyphe(80, 16), 1);
  EXPECT_EQ(VCLBtns::NombreImagesGlyphe(50, 16), 1);
  EXPECT_EQ(VCLBtns::NombreImagesGlyphe(16, 0), 1);
  EXPECT_EQ(VCLBtns::NombreImagesGlyphe(64, 16), 4);
}

TEST(VCLBtns, ImagesDesEtats) {
  // A strip of two images: red up, blue disabled; olive is transparent.
  TBitmap bande;
  bande.SetSize(8, 4);
  for (Integer y = 0; y < 4; ++y)
    for (Integer x = 0; x < 8; ++x) bande.SetPixel(x, y, x < 4 ? 0x0000FF : 0xFF0000);
  bande.SetPixel(3, 3, clOlive);
  TBitmap image;
  VCLBtns::ImageEtat(bande, 2, TTymButtonState::bsDisabled, clOlive, image);
  EXPECT_EQ(image.Width(), 4);
  EXPECT_EQ(image.Pixel(0, 0), TColor(0xFF0000));
  VCLBtns::ImageEtat(bande, 2, TTymButtonState::bsDown, clOlive, image);  // no down image: up
  EXPECT_EQ(image.Pixel(0, 0), TColor(0x0000FF));
  EXPECT_TRUE(image.Transparent);
  EXPECT_EQ(image.TransparentColor, clOlive);
  // One image: the disabled state is the up image embossed.
  TBitmap seule;
  seule.SetSize(4, 4);
  for (Integer y = 0; y < 4; ++y)
    for (Integer x = 0; x < 4; ++x) seule.SetPixel(x, y, (x == 3 || y == 3) ? clOlive : 0x0000FF);
  VCLBtns::ImageEtat(seule, 1, TTymButtonState::bsDisabled, clOlive, image);
  EXPECT_EQ(image.Width(), 5);
  EXPECT_EQ(image.Pixel(0, 0), Couleurs::ColorToRGB(clBtnShadow));
  EXPECT_EQ(image.Pixel(3, 3), Couleurs::ColorToRGB(clBtnHighlight));
  EXPECT_EQ(image.Pixel(4, 4), clOlive);
}

TEST(TGlyphList, PlacesReutiliseesEtDessin) {
  TBitmap image;
  image.SetSize(2, 2);
  for (Integer y = 0; y < 2; ++y)
    for (Integer x = 0; x < 2; ++x) image.SetPixel(x, y, x == 1 && y == 1 ? clOlive : 0x0000FF);
  TGlyphList liste(2, 2);
  EXPECT_EQ(liste.AddMasked(image, clOlive), 0);
  EXPECT_EQ(liste.AddMasked(image, clOlive), 1);
  EXPECT_EQ(liste.AddMasked(image, clOlive), 2);
  liste.Delete(1);
  liste.Delete(1);  // already free: nothing
  liste.Delete(9);
  EXPECT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.AddMasked(image, clOlive), 1);  // the freed place
  EXPECT_EQ(liste.Count(), 3);
  // Drawn transparently in the mask colour; a free place draws nothing.
  TBitmap fond;
  fond.SetSize(4, 2);
  for (Integer y = 0; y < 2; ++y)
    for (Integer x = 0; x < 4; ++x) fond.SetPixel(x, y, clWhite);
  liste.Draw(*fond.Canvas(), 0, 0, 2);
  liste.Delete(1);
  liste.Draw(*fond.Canvas(), 2, 0, 1);
  EXPECT_EQ(fond.Pixel(0, 0), TColor(0x0000FF));
  EXPECT_EQ(fond.Pixel(1, 1), clWhite);
  EXPECT_EQ(fond.Pixel(2, 0), clWhite);
}

TEST(TGlyphCache, ListesParTailleLibereesAvecLeDernierUtilisateur) {
  TGlyphCache cache;
  TGlyphList* a = cache.GetList(16, 16);
  TGlyphList* b = cache.GetList(16, 16);
  TGlyphList* c = cache.GetList(17, 17);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a->Users(), 2);
  EXPECT_EQ(cache.ListCount(), 2);
  cache.ReturnList(a);
  EXPECT_EQ(cache.ListCount(), 2);
  cache.ReturnList(b);
  EXPECT_EQ(cache.ListCount(), 1);
  cache.ReturnList(c);
  EXPECT_TRUE(cache.Empty());
  TGlyphList etrangere(1, 1);
  cache.ReturnList(&etrangere);  // not the cache's: ignored
  EXPECT_TRUE(cache.Empty());
}

TEST(TTymSpeedButton, ImagesPartageesParLeCache) {
  ASSERT_EQ(VCLBtns::GlyphCache(), nullptr);
  TBitmap glyphe;
  glyphe.SetSize(16, 16);
  for (Integer y = 0; y < 16; ++y)
    for (Integer x = 0; x < 16; ++x) glyphe.SetPixel(x, y, x == 0 ? clOlive : 0x0000FF);
  {
    TTymSpeedButton a(nullptr), b(nullptr);
    TGlyphCache* cache = VCLBtns::GlyphCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(a.ImageGlyphe(TTymButtonState::bsUp).first, nullptr);  // no glyph
    a.SetGlyph(&glyphe);
    b.SetGlyph(&glyphe);
    const auto [la, ia] = a.ImageGlyphe(TTymButtonState::bsUp);
    const auto [lb, ib] = b.ImageGlyphe(TTymButtonState::bsUp);
    ASSERT_NE(la, nullptr);
    EXPECT_EQ(la, lb);  // one list for one size
    EXPECT_NE(ia, ib);
    EXPECT_EQ(la->Count(), 2);
    EXPECT_EQ(a.ImageGlyphe(TTymButtonState::bsUp).second, ia);  // made once
    EXPECT_EQ(la->Count(), 2);
    // The embossed disabled image is one pixel larger: another list.
    const auto [ld, id] = a.ImageGlyphe(TTymButtonState::bsDisabled);
    EXPECT_EQ(ld->Width(), 17);
    EXPECT_EQ(cache->ListCount(), 2);
    // A new glyph (or transparent colour) gives the old images back.
    TBitmap autre;
    autre.SetSize(8, 8);
    b.SetGlyph(&autre);
    EXPECT_EQ(la->Count(), 1);
    b.ImageGlyphe(TTymButtonState::bsUp);
    EXPECT_EQ(cache->ListCount(), 3);
    // Changing the enabled state makes the images again.
    a.SetEnabled(false);
    EXPECT_EQ(cache->ListCount(), 1);
    a.ImageGlyphe(TTymButtonState::bsDisabled);
    EXPECT_EQ(cache->ListCount(), 2);
    a.SysColorChange();
    EXPECT_EQ(cache->ListCount(), 1);
    // The button draws its glyph from the cache.
    a.SetEnabled(true);
    a.SetBounds(0, 0, 24, 24);
    a.Transparent = false;
    a.ColorBtnUp = clWhite;
    const auto d = a.Disposition();
    const QImage rendu = a.Widget()->grab().toImage();
    EXPECT_EQ(rendu.pixelColor(d.Glyphe.Left + 1, d.Glyphe.Top + 1), QColor(255, 0, 0));
    EXPECT_EQ(rendu.pixelColor(d.Glyphe.Left, d.Glyphe.Top + 1), QColor(255, 255, 255));
    EXPECT_EQ(cache->ListCount(), 2);
    // A strip narrower than its image count: nothing to draw, nothing cached.
    TBitmap etroit;
    etroit.SetSize(2, 8);
    b.SetGlyph(&etroit);
    b.SetNumGlyphs(4);
    EXPECT_EQ(b.ImageGlyphe(TTymButtonState::bsUp).first, nullptr);
    b.Widget()->grab();
    EXPECT_EQ(cache->ListCount(), 1);
  }
  // Freed with the last button.
  EXPECT_EQ(VCLBtns::GlyphCache(), nullptr);
}

TEST(TTymSpeedButton, ProprietesEtEtats) {
  TTymSpeedButton b(nullptr);
  EXPECT_EQ(b.Width(), 23);
  EXPECT_EQ(b.Height(), 22);
  EXPECT_EQ(b.GlyphTransparentColor(), clOlive);
  b.SetCaptionHorizMargin(3);
  b.SetCaptionHorizMargin(-5);  // ignored
  EXPECT_EQ(b.CaptionHorizMargin(), 3);
  b.SetCaptionHorizMargin(-1);
  EXPECT_EQ(b.CaptionHorizMargin(), -1);
  b.SetNumGlyphs(7);
  EXPECT_EQ(b.NumGlyphs(), 4);
  TBitmap bande;
  bande.SetSize(48, 16);
  b.SetGlyph(&bande);
  EXPECT_EQ(b.NumGlyphs(), 3);
  bande.SetSize(80, 16);
  b.SetGlyph(&bande);
  EXPECT_EQ(b.NumGlyphs(), 1);
  // A flat button shows its frame only under the mouse.
  b.Flat = true;
  EXPECT_FALSE(b.CadreVisible());
  b.MouseEnter();
  EXPECT_TRUE(b.CadreVisible());
  b.SetEnabled(false);
  EXPECT_FALSE(b.CadreVisible());
  EXPECT_EQ(b.Etat(), TTymButtonState::bsDisabled);
  b.SetEnabled(true);
  b.MouseLeave();
  // Grouped buttons: one down at a time; down in a group is the exclusive state.
  TCustomControl hote(nullptr);
  TTymSpeedButton b1(nullptr), b2(nullptr);
  for (TTymSpeedButton* x : {&b1, &b2}) {
    x->SetParent(&hote);
    x->GroupIndex = 1;
  }
  b1.Click();
  EXPECT_TRUE(b1.Down());
  EXPECT_EQ(b1.Etat(), TTymButtonState::bsExclusive);
  b2.Click();
  EXPECT_FALSE(b1.Down());
  EXPECT_TRUE(b2.Down());
  b2.Click();  // AllowAllUp off: stays down
  EXPECT_TRUE(b2.Down());
  int doubles = 0;
  b2.OnDblClick = [&](TObject*) { ++doubles; };
  b2.DblClick();  // down: answered
  b1.OnDblClick = [&](TObject*) { ++doubles; };
  b1.DblClick();  // up: nothing
  EXPECT_EQ(doubles, 1);
  b2.AllowAllUp = true;
  b2.Click();
  EXPECT_FALSE(b2.Down());
  // Pressing shows the down state and moves the caption by the bevels.
  TTymSpeedButton p(nullptr);
  p.SetBounds(0, 0, 80, 24);
  p.SetCaption(u"OK");
  p.BevelOuterWidth = 2;
  const auto avant = p.Disposition();
  p.MouseDown(TMouseButton::mbLeft, 5, 5);
  EXPECT_EQ(p.Etat(), TTymButtonState::bsDown);
  const auto pendant = p.Disposition();
  EXPECT_EQ(pendant.Texte.Left, avant.Texte.Left + 2);
  EXPECT_EQ(pendant.Texte.Top, avant.Texte.Top + 2);
  p.MouseUp(TMouseButton::mbLeft, 5, 5);
  EXPECT_EQ(p.Etat(), TTymButtonState::bsUp);
}

TEST(TTymSpeedButton, ResultatModalEtTouches) {
  TFiche fiche(nullptr);
  TCadre cadre(nullptr);
  cadre.SetParent(&fiche);
  TTymSpeedButton ok(nullptr), annuler(nullptr);
  ok.SetParent(&cadre);
  annuler.SetParent(&cadre);
  ok.ModalResult = TModalResult::mrOk;
  ok.SetDefault(true);
  annuler.ModalResult = TModalResult::mrCancel;
  annuler.SetCancel(true);
  int clics = 0;
  ok.OnClick = [&](TObject*) {
    ++clics;
    EXPECT_EQ(fiche.ModalResult(), TModalResult::mrOk);  // given before the click event
  };
  EXPECT_FALSE(ok.ToucheDialogue(VK_RETURN, TShiftState{TShiftStateItem::ssCtrl}));
  EXPECT_FALSE(annuler.ToucheDialogue(VK_RETURN, TShiftState{}));
  EXPECT_TRUE(ok.ToucheDialogue(VK_RETURN, TShiftState{}));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(annuler.ToucheDialogue(VK_ESCAPE, TShiftState{}));
  EXPECT_EQ(fiche.ModalResult(), TModalResult::mrCancel);
  ok.SetEnabled(false);
  EXPECT_FALSE(ok.ToucheDialogue(VK_RETURN, TShiftState{}));
  // The caption's accelerator: Alt and the letter click the button.
  TTymSpeedButton apercu(nullptr);
  apercu.SetParent(&cadre);
  int apercus = 0;
  apercu.OnClick = [&](TObject*) { ++apercus; };
  apercu.SetCaption(u"&Aperçu");
  fiche.Show();
  QShortcutEvent raccourci(QKeySequence(Qt::ALT | Qt::Key_A), false);
  for (QShortcut* r : fiche.Dialogue()->findChildren<QShortcut*>())
    if (r->key() == QKeySequence(Qt::ALT | Qt::Key_A)) QApplication::sendEvent(r, &raccourci);
  EXPECT_EQ(apercus, 1);
  fiche.Hide();
}

TEST(TTymSpeedButton, Captures) {
  TCustomControl hote(nullptr);
  hote.SetBounds(0, 0, 260, 40);
  TBitmap glyphe;
  glyphe.SetSize(16, 16);
  for (Integer y = 0; y < 16; ++y)
    for (Integer x = 0; x < 16; ++x) glyphe.SetPixel(x, y, (x + y) % 5 == 0 ? clOlive : 0x2060C0);
  TTymSpeedButton a(nullptr), b(nullptr);
  for (TTymSpeedButton* x : {&a, &b}) {
    x->SetParent(&hote);
    x->SetGlyph(&glyphe);
    x->Transparent = false;
  }
  a.SetBounds(4, 4, 120, 32);
  a.SetCaption(u"Imprimer");
  a.GlyphAlign = TTymButtonAlign::baLeft;
  a.CaptionAlign = TTymButtonAlign::baRight;
  a.SetGlyphHorizMargin(4);
  a.SetCaptionHorizMargin(6);
  b.SetBounds(130, 4, 120, 32);
  b.SetCaption(u"Aperçu");
  b.BevelInnerWidth = 1;
  b.SetDefault(true);
  hote.Widget()->show();
  essais::EnregistrerCapture(hote, "TymSpeedButton");
}

}  // namespace SpeedButtonTest
