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

#include <QDialog>
#include <QMouseEvent>
#include <QApplication>

#include "../CaptureControle.h"
#include "ui/controls/OvFlatBoutonImage.h"
#include "ui/dialogs/OvPanelTitre.h"
#include "ui/vcl/BoucleQt.h"

namespace ql {
namespace {

TEST(FormArrondie, FormeSousSonBandeau) {
  Possede<TOvCustomFormArrondie> possede(Construire<TOvCustomFormArrondie>(nullptr));
  TOvCustomFormArrondie& forme = *possede;
  forme.SetCaption(u"Appréciations");
  TOvCustomPanelTitre* bande = forme.PanelTitre();
  ASSERT_NE(bande, nullptr);
  EXPECT_EQ(bande->Name(), u"_BarreDeTitre");
  const Integer h = bande->Height();
  EXPECT_GE(h, 22);
  EXPECT_EQ(forme.Width(), 424);
  EXPECT_EQ(forme.Height(), 211);
  EXPECT_EQ(forme.BorderWidth(), 4);
  EXPECT_EQ(bande->BoundsRect(), Bounds(4, 4, 416, h));
  EXPECT_EQ(forme.ClientWidth(), 416);
  EXPECT_EQ(forme.ClientHeight(), 211 - 8 - (h + 4));
  EXPECT_EQ(forme.Dialogue()->contentsMargins().top(), 4 + h + 4);

  // Without title the client keeps its height and the window is shorter by band + 4.
  const Integer client = forme.ClientHeight();
  forme.SetAvecTitre(false);
  EXPECT_EQ(forme.ClientHeight(), client);
  EXPECT_EQ(forme.Height(), 211 - (h + 4));
  forme.SetAvecTitre(true);
  EXPECT_EQ(forme.Height(), 211);
  forme.SetClientHeight(300);
  EXPECT_EQ(forme.Height(), 300 + 8 + h + 4);

  forme.SetBorderWidth(1);
  EXPECT_EQ(forme.BorderWidth(), 4);
  forme.SetRayonCourbure(20);
  forme.SetBorderWidth(2);
  EXPECT_EQ(forme.BorderWidth(), 8);
  forme.SetRayonCourbure(8);
  forme.SetBorderWidth(4);

  // The outline is the window's shape: the corner pixel is cut off.
  EXPECT_FALSE(forme.Dialogue()->mask().isEmpty());
  EXPECT_FALSE(forme.Dialogue()->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(forme.Dialogue()->mask().contains(QPoint(200, 100)));
  essais::EnregistrerCapture(forme, "forme_arrondie");
}

TEST(FormArrondie, ZonesDuBandeauEtDesBords) {
  Possede<TOvCustomFormArrondie> possede(Construire<TOvCustomFormArrondie>(nullptr));
  TOvCustomFormArrondie& forme = *possede;
  const Integer h = forme.PanelTitre()->Height();
  TOvFlatBoutonImage* fermer = forme.PanelTitre()->Bouton(TOvCustomPanelTitre::btFermer);
  ASSERT_NE(fermer, nullptr);
  // The close button's centre, in client coordinates (band at (4, 4) of the window).
  const TRect b = fermer->BoundsRect();
  const TPoint surFermer{b.Left + 9 + 4 - 4, b.Top + 9 + 4 - 4 - h - 4};
  EXPECT_EQ(b.Left, 416 - 26);
  EXPECT_EQ(forme.CodeZone(surFermer), OvFormArrondie::HTBORDER);
  EXPECT_EQ(forme.CodeZone({50, -h / 2 - 4}), OvFormArrondie::HTOBJECT);
  EXPECT_EQ(forme.CodeZone({50, 50}), OvFormArrondie::HTCLIENT);
  EXPECT_EQ(forme.CodeZone({424 - 5, 50}), OvFormArrondie::HTCLIENT);
  forme.Resizeable = true;
  EXPECT_EQ(forme.CodeZone({424 - 5, 50}), OvFormArrondie::HTRIGHT);
  EXPECT_EQ(forme.CodeZone({forme.ClientWidth() + 4, forme.ClientHeight() + 4}),
            OvFormArrondie::HTBOTTOMRIGHT);
}

TEST(FormArrondie, BoutonsEtDoubleClicDuBandeau) {
  Possede<TOvCustomFormArrondie> possede(Construire<TOvCustomFormArrondie>(nullptr));
  TOvCustomFormArrondie& forme = *possede;
  forme.SetMaximiser(true);
  forme.SetDblClickTitreMaximiser(true);
  TOvCustomPanelTitre* bande = forme.PanelTitre();
  forme.Show();
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(30, 10), QPointF(30, 10), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bande->Widget(), &dbl);
  EXPECT_TRUE(forme.Maximise());
  EXPECT_TRUE(bande->BoutonRestaurer()->Visible());
  QApplication::sendEvent(bande->Widget(), &dbl);
  EXPECT_FALSE(forme.Maximise());
  EXPECT_TRUE(bande->Bouton(TOvCustomPanelTitre::btMaximiser)->Visible());

  int fermetures = 0;
  forme.OnBoutonFermerTitreClick = [&](TObject*) { ++fermetures; };
  bande->Bouton(TOvCustomPanelTitre::btFermer)->Click();
  EXPECT_EQ(fermetures, 1);
  EXPECT_FALSE(forme.Dialogue()->isVisible());
}

}  // namespace
}  // namespace ql

namespace ql {
namespace {

TEST(FormArrondie, BordsRedimensionnesParCode) {
  using namespace OvFormArrondie;
  EXPECT_EQ(BordsDuCode(HTLEFT), 1);
  EXPECT_EQ(BordsDuCode(HTTOP), 2);
  EXPECT_EQ(BordsDuCode(HTRIGHT), 4);
  EXPECT_EQ(BordsDuCode(HTBOTTOM), 8);
  EXPECT_EQ(BordsDuCode(HTBOTTOMRIGHT), 12);
  for (Integer code : {HTCLIENT, HTBORDER, HTOBJECT}) EXPECT_EQ(BordsDuCode(code), 0);
}

}  // namespace
}  // namespace ql
