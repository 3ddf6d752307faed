// Rounded outlines: the region arithmetic, the window shape of a panel and its border, the
// radius and corners handed down to descendants.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/CaptureControle.h"
#include "ui/controls/OvSkinPanelArrondi.h"
#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvbsSkinData.h"

namespace ql {
namespace {

using K = TCoinsArrondisKind;

TEST(OvCustomArrondi, Region) {
  TRegionArrondie r;
  // 10 x 40 with radius 8: the radius becomes 10 (the smaller side), the ellipse 21 x 21.
  TOvCustomArrondi::CalculerRegion(r, Rect(0, 0, 10, 40), TCoinsArrondis{K::akBasGauche}, 8);
  EXPECT_EQ(r.Ellipse, 21);
  EXPECT_EQ(r.Boite, Rect(0, 0, 11, 41));
  EXPECT_EQ(r.Carres.size(), 3u);
  EXPECT_EQ(r.Carres[0], Rect(0, 0, 10, 10));
  // No corner rounded: every pixel of the rectangle is in.
  TOvCustomArrondi::CalculerRegion(r, Rect(0, 0, 30, 20), TCoinsArrondis{}, 8);
  for (Integer y = 0; y < 20; ++y)
    for (Integer x = 0; x < 30; ++x) ASSERT_TRUE(r.Contient(x, y)) << x << "," << y;
  // The default set: the top-left corner square, the three others rounded.
  TOvCustomArrondi::CalculerRegion(r, Rect(0, 0, 30, 20), TCoinsArrondis{K::akBasGauche, K::akHautDroit, K::akBasDroit},
                                   8);
  EXPECT_TRUE(r.Contient(0, 0));
  EXPECT_FALSE(r.Contient(30, 0));
  EXPECT_FALSE(r.Contient(0, 20));
  EXPECT_FALSE(r.Contient(30, 20));
  EXPECT_TRUE(r.Contient(15, 10));
}

TEST(OvPanelArrondi, ValeursFormeEtBordure) {
  TOvPanelArrondi p(nullptr);
  IArrondissable& a = p;
  EXPECT_EQ(a.GetRayonCourbure(), 8);
  EXPECT_EQ(a.GetLargeurBordure(), 1u);
  EXPECT_FALSE(a.GetBordure());
  EXPECT_EQ(a.GetCouleurBordure()->CouleurInactive(), 0xB3B3B3);
  p.Color = 0x00FF00;
  a.SetBordure(true);
  a.SetCouleurBordure(nullptr);
  a.GetCouleurBordure()->SetCouleurActive(0x0000FF);
  p.SetBounds(0, 0, 60, 40);
  QImage image = p.Widget()->grab().toImage();
  EXPECT_FALSE(a.GetMAJRegion());
  EXPECT_TRUE(p.Region().Contient(0, 0));
  EXPECT_FALSE(p.Region().Contient(60, 40));
  EXPECT_FALSE(p.Widget()->mask().contains(QPoint(59, 39)));  // the corner cut from the window
  EXPECT_TRUE(p.Widget()->mask().contains(QPoint(30, 20)));
  EXPECT_EQ(image.pixelColor(30, 0), QColor(255, 0, 0));  // a one-pixel frame along the outline
  EXPECT_EQ(image.pixelColor(30, 1), QColor(0, 255, 0));
  essais::EnregistrerCapture(p, "OvPanelArrondi");
  // Resized: recomputed for the new size at the next painting.
  p.SetBounds(0, 0, 100, 50);
  p.Widget()->grab();
  EXPECT_TRUE(p.Widget()->mask().contains(QPoint(80, 25)));
  EXPECT_FALSE(p.Widget()->mask().contains(QPoint(99, 49)));
}

TEST(OvPanelArrondi, RayonTransmisAuxDescendants) {
  TOvPanelArrondi conteneur(nullptr);
  auto* simple = Construire<TControle>(&conteneur);  // not rounded: searched through
  simple->SetParent(&conteneur);
  auto* enfant = Construire<TOvPanelArrondi>(&conteneur);
  enfant->SetParent(simple);
  auto* libre = Construire<TOvPanelArrondi>(&conteneur);
  libre->SetParent(&conteneur);
  static_cast<IArrondissable*>(libre)->SetParentRayonCourbure(false);

  static_cast<IArrondissable&>(conteneur).SetRayonCourbure(12);
  EXPECT_EQ(static_cast<IArrondissable*>(enfant)->GetRayonCourbure(), 12);
  EXPECT_EQ(static_cast<IArrondissable*>(libre)->GetRayonCourbure(), 8);
  static_cast<IArrondissable&>(conteneur).SetRayonCourbure(5);
  EXPECT_EQ(static_cast<IArrondissable*>(enfant)->GetRayonCourbure(), 5);  // keeps following
  // Its own radius, different from the ancestor's, stops the following.
  static_cast<IArrondissable*>(enfant)->SetRayonCourbure(3);
  EXPECT_FALSE(static_cast<IArrondissable*>(enfant)->GetParentRayonCourbure());
  static_cast<IArrondissable*>(libre)->SetParentRayonCourbure(true);
  EXPECT_EQ(static_cast<IArrondissable*>(libre)->GetRayonCourbure(), 5);

  static_cast<IArrondissable&>(conteneur).SetCoinsArrondis(TCoinsArrondis{K::akHautGauche});
  EXPECT_EQ(static_cast<IArrondissable*>(enfant)->GetCoinsArrondis(), TCoinsArrondis{K::akHautGauche});
}

TEST(OvSkinPanelArrondi, CouleursDeLaSkin) {
  TOvbsSkinData d(nullptr);
  d.SetSkinJeuxCouleurs(OvConstantes::JeuCouleurs(5));
  TOvSkinPanelArrondi p(nullptr);
  p.SetOvSkinData(&d);
  EXPECT_EQ(p.Color, OvConstantes::JeuCouleurs(5).CouleurLight);
  EXPECT_EQ(p.Arrondi().GetCouleurBordure()->CouleurActive(), OvConstantes::JeuCouleurs(5).CouleurFoncee);
  p.SetBounds(0, 0, 80, 30);
  static_cast<IArrondissable&>(p).SetBordure(true);
  essais::EnregistrerCapture(p, "OvSkinPanelArrondi");
}

}  // namespace
}  // namespace ql
