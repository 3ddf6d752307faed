// Cell texts drawn on pictures: filling, margins, the engraved look of inactive titles.
#include <gtest/gtest.h>

#include "ui/lists/EcritureCellules.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/Graphiques.h"

namespace ql {
namespace {

Integer PixelsDeCouleur(const TBitmap& b, TColor c, const TRect& zone) {
  Integer n = 0;
  for (Integer y = zone.Top; y < zone.Bottom; ++y)
    for (Integer x = zone.Left; x < zone.Right; ++x) n += b.Pixel(x, y) == c;
  return n;
}

// Text is smoothed: its pixels are told by the channel they lean to.
Integer PixelsOu(const TBitmap& b, const TRect& zone, bool (*test)(TColor)) {
  Integer n = 0;
  for (Integer y = zone.Top; y < zone.Bottom; ++y)
    for (Integer x = zone.Left; x < zone.Right; ++x) n += test(b.Pixel(x, y));
  return n;
}
bool Rougeatre(TColor c) { return (c & 0xFF) > 0x80 && ((c >> 8) & 0xFF) < 0x80; }
bool Clair(TColor c) { return (c & 0xFF) > 0xC0; }

TEST(EcritureCellules, CelluleRempliePuisTexteDansLesMarges) {
  TBitmap b;
  b.SetSize(120, 20);
  TCanvas& c = *b.Canvas();
  c.Brush.Color = 0x00FF00;
  EcrireTexteCellule(c, Rect(0, 0, 60, 20), 2, DT_LEFT | DT_VCENTER, u"");
  EXPECT_EQ(PixelsDeCouleur(b, 0x00FF00, Rect(0, 0, 60, 20)), 60 * 20);  // empty text: still filled
  c.Font.Color = 0x0000FF;
  EcrireTexteCellule(c, Rect(60, 0, 120, 20), 10, DT_LEFT | DT_VCENTER, u"WWWWWWWWWWWW");
  EXPECT_GT(PixelsOu(b, Rect(70, 0, 110, 20), Rougeatre), 0);
  // Nothing in either margin: the text is clipped to the cell less its margins.
  EXPECT_EQ(PixelsOu(b, Rect(60, 0, 70, 20), Rougeatre) + PixelsOu(b, Rect(110, 0, 120, 20), Rougeatre), 0);
}

TEST(EcritureCellules, EperluetteDessineeTelleQuelle) {
  TBitmap avec, sans;
  for (TBitmap* b : {&avec, &sans}) {
    b->SetSize(60, 20);
    b->Canvas()->Brush.Color = clWhite;
    b->Canvas()->FillRect(Rect(0, 0, 60, 20));
  }
  EcrireTexteDansRect(*avec.Canvas(), Rect(0, 0, 60, 20), u"A&B", DT_LEFT);
  EcrireTexteDansRect(*sans.Canvas(), Rect(0, 0, 60, 20), u"AB", DT_LEFT);
  // The ampersand is drawn, not taken as an accelerator: more ink than "AB".
  EXPECT_LT(PixelsDeCouleur(avec, clWhite, Rect(0, 0, 60, 20)), PixelsDeCouleur(sans, clWhite, Rect(0, 0, 60, 20)));
}

TEST(EcritureCellules, RectangleDuTexteCentreMultiligne) {
  struct Cas {
    TRect cellule;
    Integer w, h;
    bool actif;
    TRect attendu;
  };
  for (const Cas& c : {
           Cas{Rect(0, 0, 100, 40), 50, 20, false, Rect(23, 10, 77, 30)},  // f 46, g 20
           Cas{Rect(0, 0, 100, 40), 50, 20, true, Rect(22, 9, 78, 31)},    // (46-1)/2 down to 22
           Cas{Rect(0, 0, 40, 10), 50, 20, false, Rect(0, 0, 40, 10)},     // no free room
           Cas{Rect(0, 0, 55, 21), 50, 20, true, Rect(0, 0, 55, 21)},      // f 1, g 1: (1-1)/2 = 0
       })
    EXPECT_EQ(EcritureCellules::RectangleCentreMultiligne(c.cellule, c.w, c.h, c.actif), c.attendu);
}

TEST(EcritureCellules, TitreInactifGrave) {
  TBitmap b;
  b.SetSize(80, 30);
  TCanvas& c = *b.Canvas();
  c.Brush.Color = 0x808080;
  c.Font.Size = 12;
  EcrireTexteCentreMultiligne(c, Rect(0, 0, 80, 30), u"Titre", false);
  // Both passes show: the light copy and the shadow.
  EXPECT_GT(PixelsOu(b, Rect(0, 0, 80, 30), Clair), 0);
  b.Canvas()->Brush.Color = 0x808080;
  EcrireTexteCentreMultiligne(*b.Canvas(), Rect(0, 0, 80, 30), u"Titre", true);
  EXPECT_EQ(PixelsOu(b, Rect(0, 0, 80, 30), Clair), 0);  // active: once, in the black font
}

TEST(EcritureCellules, TexteVerticalTourneDansLaCellule) {
  TBitmap b;
  b.SetSize(30, 120);
  TCanvas& c = *b.Canvas();
  c.Brush.Color = clWhite;
  c.Font.Size = 10;
  EcrireTexteVerticalCentre(c, Rect(0, 0, 30, 120), u"Moyenne", true);
  // The ink of a turned text is taller than wide, and inside the cell.
  Integer gauche = 30, droite = 0, haut = 120, bas = 0;
  for (Integer y = 0; y < 120; ++y)
    for (Integer x = 0; x < 30; ++x)
      if ((b.Pixel(x, y) & 0xFF) < 0x80) {
        gauche = std::min(gauche, x), droite = std::max(droite, x);
        haut = std::min(haut, y), bas = std::max(bas, y);
      }
  ASSERT_LT(gauche, droite);
  EXPECT_GT(bas - haut, 2 * (droite - gauche));
  EXPECT_EQ(c.Font.Orientation, 0);  // the font is put back
}

TEST(EcritureCellules, PoliceInclineeEtHachures) {
  TFont f;
  f.Name = String(40, u'x');
  const TFont inclinee = CreerPoliceAvecAngle(f, 90);
  EXPECT_EQ(inclinee.Orientation, 900);
  EXPECT_EQ(inclinee.Name.size(), 31u);
  TBitmap b;
  b.SetSize(20, 20);
  TCanvas& c = *b.Canvas();
  c.Pen.Color = 0x0000FF;
  HachurerRect(c, Rect(0, 0, 20, 20), 5, 0x0000FF, 0x00FF00);
  EXPECT_GT(PixelsDeCouleur(b, 0x0000FF, Rect(0, 0, 20, 20)), 0);
  EXPECT_GT(PixelsDeCouleur(b, 0x00FF00, Rect(0, 0, 20, 20)), 0);
}

}  // namespace
}  // namespace ql
