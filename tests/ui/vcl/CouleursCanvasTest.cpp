// Colours (red in the low byte, system colours through the table) and drawing through the
// canvas onto a picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "ui/graphics/OvConstantes.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/PontQt.h"

namespace ql {
namespace {

TEST(Couleurs, OctetsEtCouleursSysteme) {
  EXPECT_EQ(Couleurs::GetRValue(0x00332211), 0x11);
  EXPECT_EQ(Couleurs::GetGValue(0x00332211), 0x22);
  EXPECT_EQ(Couleurs::GetBValue(0x00332211), 0x33);
  EXPECT_EQ(Couleurs::RGB(0x11, 0x22, 0x33), 0x00332211);
  struct Cas {
    TColor couleur, attendu;
  };
  for (const Cas& c : {Cas{clRed, 0x0000FF}, Cas{clBtnFace, 0xF0F0F0}, Cas{clHighlight, 0xD77800},
                       Cas{clWindow, 0xFFFFFF}, Cas{clSystemColor | 0x7F, clBlack}, Cas{clNone, clNone}})
    EXPECT_EQ(Couleurs::ColorToRGB(c.couleur), c.attendu) << std::hex << c.couleur;
  TTableCouleursSysteme sombre = Couleurs::TableCouleursSystemeParDefaut();
  sombre[15] = 0x202020;
  const TTableCouleursSysteme ancienne = Couleurs::DefinirTableCouleursSysteme(sombre);
  EXPECT_EQ(Couleurs::ColorToRGB(clBtnFace), 0x202020);
  Couleurs::DefinirTableCouleursSysteme(ancienne);
  EXPECT_EQ(PontQt::VersQColor(clRed), QColor(255, 0, 0));
  EXPECT_EQ(PontQt::DepuisQColor(QColor(0x11, 0x22, 0x33)), 0x00332211);
}

TEST(JeuxCouleurs, GrisEtOlive) {
  EXPECT_EQ(OvConstantes::JeuCouleurs(0).Nom, u"Souris");
  EXPECT_EQ(OvConstantes::JeuCouleurs(0).CouleurMoyen1, 0xB3B3B3);
  EXPECT_EQ(OvConstantes::JeuCouleurs(3).Nom, u"Olive");
  EXPECT_EQ(OvConstantes::JeuCouleurs(20).CouleurSombre, 0xD46300);
  EXPECT_EQ(OvConstantes::JeuCouleurs(21).Nom, u"Souris");
  EXPECT_TRUE(TJeuxCouleurs{}.EstVide());
}

TEST(Canvas, RemplirTracerEtMesurer) {
  QImage image(40, 20, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    TCanvas c(&p);
    c.Brush.Color = Couleurs::RGB(0, 0, 255);
    c.FillRect(Rect(0, 0, 10, 10));
    c.Pen.Color = clRed;
    c.MoveTo(20, 15);
    c.LineTo(30, 15);
    EXPECT_EQ(c.PenPos(), (TPoint{30, 15}));
    c.Brush.Style = TBrushStyle::bsClear;
    c.FillRect(Rect(10, 10, 40, 20));  // a clear brush paints nothing
  }
  EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(10, 5), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(25, 15), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(35, 18), QColor(Qt::white));

  TCanvas mesure(nullptr);
  mesure.Font.Size = 8;
  EXPECT_EQ(mesure.Font.Height(), -11);  // 8 points at 96 DPI
  const Integer court = mesure.TextWidth(u"ab");
  EXPECT_GT(court, 0);
  EXPECT_GT(mesure.TextWidth(u"abcdefgh"), court);
  TRect r = Rect(0, 0, 20, 0);
  const Integer h = mesure.DrawText(u"un texte assez long pour tenir sur plusieurs lignes", r,
                                    DT_WORDBREAK | DT_CALCRECT);
  EXPECT_GT(h, mesure.TextHeight(u"x"));
  EXPECT_EQ(r.Height(), h);
}

}  // namespace
}  // namespace ql
