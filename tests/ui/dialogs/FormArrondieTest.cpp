#include <gtest/gtest.h>

#include "ui/dialogs/OvFormArrondie.h"

namespace ql {
namespace {

using namespace OvFormArrondie;

TEST(FormArrondie, BorderWidthAuMoinsBordurePlusTroisDixiemesDuRayon) {
  struct TCas {
    Integer Demande, Bordure, Rayon, Attendu;
  };
  const TCas cas[] = {
      {1, 2, 8, 4},    // 2 + 2.4 → 4: the defaults' minimum
      {4, 2, 8, 4},    {9, 2, 8, 9},
      {0, 0, 5, 2},    // 1.5 → 2 (even)
      {0, 0, 15, 4},   // 4.5 → 4 (even)
      {0, 0, 25, 8},   // 7.5 → 8 (even)
      {1, 2, 20, 8},   // 2 + 6
      {0, 0, 0, 0},    {0, 1, 7, 3},  // 2.1 → 2
  };
  for (const TCas& c : cas)
    EXPECT_EQ(BorderWidthMinimal(c.Demande, c.Bordure, c.Rayon), c.Attendu)
        << c.Demande << " " << c.Bordure << " " << c.Rayon;
}

TEST(FormArrondie, ClientSousLeBandeauEtHauteurDeFenetre) {
  // A band 22 high with border width 4: the band lies at top −22 − 4 of the client area.
  EXPECT_EQ(PlaceBandeau(4, 22, 424), Bounds(0, -26, 416, 22));
  EXPECT_EQ(RectangleTitre(4, 416, 22), Rect(0, -26, 416, -4));
  EXPECT_EQ(HauteurTitre(true, 22), 26);
  EXPECT_EQ(HauteurTitre(false, 22), 0);
  // 211 high with the title: client 211 − 8 − 26; without it the window is 26 shorter.
  EXPECT_EQ(HauteurFenetre(177, 4, true, 22), 211);
  EXPECT_EQ(HauteurFenetre(177, 4, false, 22), 211 - 26);
  EXPECT_EQ(PlaceBandeau(2, 30, 500), Bounds(2, -32, 492, 30));
}

TEST(FormArrondie, CodesDeZone) {
  TEtatTestZone e;
  e.HauteurBandeau = 22;
  e.RectTitre = RectangleTitre(4, 416, 22);
  e.LargeurForme = 424;
  e.HauteurForme = 211;
  e.Poignee = RectanglePoignee(Rect(0, 0, 416, 177), 4, false, false, 17, 17);
  EXPECT_EQ(e.Poignee, Rect(407, 168, 424, 185));
  const TPoint dansTitre{100, -10}, dansClient{200, 80};
  // Without resizing the band still answers: title button 18, anywhere else in it 19.
  EXPECT_EQ(CodeZone(e, dansTitre, HTCLIENT), HTOBJECT);
  e.SurBoutonTitre = true;
  EXPECT_EQ(CodeZone(e, dansTitre, HTCLIENT), HTBORDER);
  e.SurBoutonTitre = false;
  EXPECT_EQ(CodeZone(e, dansClient, HTCLIENT), HTCLIENT);
  EXPECT_EQ(CodeZone(e, {424 - 5, 60}, HTCLIENT), HTCLIENT);
  e.Conception = true;
  EXPECT_EQ(CodeZone(e, dansTitre, HTCLIENT), HTCLIENT);
  e.Conception = false;

  e.Resizeable = true;
  struct TCas {
    TPoint P;
    Integer Code;
  };
  const TCas cas[] = {
      {{424 - 5, 60}, HTRIGHT},        // 5 pixels inside the right edge
      {{410, 170}, HTBOTTOMRIGHT},     // the size grip
      {{200, 211 - 26 - 3}, HTBOTTOM},  // T + y − height within 7
      {{200, -30 + 1}, HTTOP},          // band height + 8 + y below 8
      {{3, 80}, HTLEFT},
      {dansClient, HTCLIENT},
      {dansTitre, HTOBJECT},  // resizing overrides only near the edges
  };
  for (const TCas& c : cas) EXPECT_EQ(CodeZone(e, c.P, HTCLIENT), c.Code) << c.P.X << "," << c.P.Y;
}

TEST(FormArrondie, EchellePourTenirDansLaZoneDeTravail) {
  EXPECT_EQ(PourcentageEchelle(800, 600, 1000, 500), 80);
  EXPECT_EQ(PourcentageEchelle(1920, 1040, 424, 211), 100);
  EXPECT_EQ(PourcentageEchelle(800, 300, 1000, 500), 60);
  EXPECT_EQ(PourcentageEchelle(800, 600, 0, 0), 100);
}

}  // namespace
}  // namespace ql
