// The ghost: placement near the monitor's edges, the width of a several-line text, the corner
// radius, and the cursor names.
#include <gtest/gtest.h>

#include "ui/lists/Fantome.h"

namespace ql {
namespace {

TEST(Fantome, PlacementPresDuBord) {
  const TRect moniteur = Rect(0, 0, 1000, 800);
  // Rounded, adjusted, 10 pixels from the right edge: pointer on the right, left of the point.
  const auto p = Fantome::Calculer(moniteur, TPoint{990, 400}, 60, 30, true, true, false, true);
  EXPECT_TRUE(p.PointeADroite);
  EXPECT_EQ(p.Largeur, 86);
  EXPECT_LT(p.Position.X + p.Largeur, 990 + 1);
  // Far from the edges: left at the point, 3/4 of the height above it (5 lower with a pointer).
  const auto q = Fantome::Calculer(moniteur, TPoint{100, 400}, 60, 40, true, true, false, true);
  EXPECT_FALSE(q.PointeADroite);
  EXPECT_EQ(q.Position, (TPoint{100, 405 - 30}));
  // Classic style: 3 pixels right and below without frame, kept inside with the margin.
  const auto c = Fantome::Calculer(moniteur, TPoint{995, 790}, 50, 20, false, false, true, true);
  EXPECT_EQ(c.Largeur, 60);
  EXPECT_EQ(c.Position, (TPoint{1000 - 60 - 3, 800 - 20 - 3}));
}

TEST(Fantome, TexteMultiligneEtRayon) {
  TCanvas c(nullptr);
  EXPECT_EQ(LargeurTexteMultiligne(&c, u"A\r\nBBBBB"), c.TextWidth(u"BBBBB"));
  EXPECT_EQ(LargeurTexteMultiligne(nullptr, u"A"), 0);
  EXPECT_EQ(TFantome::Rayon(100, 12), 12);
  EXPECT_EQ(TFantome::Rayon(100, 30), 16);
  TFantome f(nullptr);
  f.Arrondi = true;
  f.Police = TFont();
  f.Caption = u"A\r\nBBBBB";
  const auto zone = Fantome::DefinirZoneEcran(+[](TPoint, bool) { return Rect(0, 0, 1920, 1080); });
  PlacerFantome(&f, TPoint{200, 200}, false);
  Fantome::DefinirZoneEcran(zone);
  EXPECT_EQ(f.Width(), LargeurTexteMultiligne(&c, f.Caption) + 26);
  // The region with the pointer on the left holds its tail's tip.
  f.AvecPointe = true;
  f.SetBounds(0, 0, 80, 40);
  EXPECT_TRUE(f.Region().Contient(2, 38));
  EXPECT_FALSE(f.Region().Contient(78, 39));
}

TEST(Fantome, SelectionEtCurseurs) {
  TFantome* f = nullptr;
  CreerFantomeSelection(f, 60, 20, true, TFont());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Caption, u"Sélection");
  EXPECT_EQ(f->Color, clWhite);
  EXPECT_EQ(f->Height(), 40);
  PlacerEtColorerFantome(f, TPoint{10, 10}, TPoint{500, 5}, 100, 200);
  EXPECT_EQ(f->Color, clRed);
  LibererFantome(f);
  EXPECT_EQ(f, nullptr);
  EXPECT_EQ(CurseursProgramme::NomRessource(2), u"CurseurClicDroit");
  EXPECT_EQ(CurseursProgramme::NomRessource(35), u"CurseurDeplacerIci");
  EXPECT_EQ(CurseursProgramme::NomRessource(36), u"");
}

}  // namespace
}  // namespace ql
