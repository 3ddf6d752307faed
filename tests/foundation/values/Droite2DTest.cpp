#include "foundation/values/Droite2D.h"

#include <gtest/gtest.h>

namespace ql {
namespace {

TEST(Droite2DTest, ConstructionsEtProprietes) {
  const TDroite2D vide;
  EXPECT_TRUE(vide.Vecteur().EstVecteurNul());
  EXPECT_TRUE(vide.Point().EstVecteurNul());

  const TDroite2D parPoints(TPoint2D(0, 1), TPoint2D(2, 3), false);
  EXPECT_TRUE(parPoints.Vecteur().EstEgalA(TPoint2D(2, 2)));
  EXPECT_TRUE(parPoints.Point().EstEgalA(TPoint2D(0, 1)));

  const TDroite2D parVecteur(TPoint2D(2, 2), TPoint2D(0, 1), true);
  EXPECT_TRUE(parVecteur.Vecteur().EstEgalA(TPoint2D(2, 2)));
  EXPECT_TRUE(parVecteur.Point().EstEgalA(TPoint2D(0, 1)));

  TDroite2D copie(parPoints);
  EXPECT_TRUE(copie.Vecteur().EstEgalA(TPoint2D(2, 2)));
  const TPoint2D v(5, 6);
  copie.SetVecteur(&v);
  copie.SetPoint(nullptr);
  EXPECT_TRUE(copie.Vecteur().EstEgalA(v));
  EXPECT_TRUE(copie.Point().EstEgalA(TPoint2D(0, 1)));
  EXPECT_TRUE(parPoints.Vecteur().EstEgalA(TPoint2D(2, 2)));  // the copy is independent

  copie.Assign(vide);
  EXPECT_TRUE(copie.Vecteur().EstVecteurNul());
  copie.ConstructFrom2Point(TPoint2D(1, 1), TPoint2D(4, 5));
  EXPECT_TRUE(copie.Vecteur().EstEgalA(TPoint2D(3, 4)));
  EXPECT_TRUE(copie.Point().EstEgalA(TPoint2D(1, 1)));
  // The line's own point as first point.
  copie.ConstructFrom2Point(copie.Point(), TPoint2D(2, 3));
  EXPECT_TRUE(copie.Vecteur().EstEgalA(TPoint2D(1, 2)));
  EXPECT_TRUE(copie.Point().EstEgalA(TPoint2D(1, 1)));
}

TEST(Droite2DTest, EquationEtCalculs) {
  const TDroite2D d(TPoint2D(0, 1), TPoint2D(2, 3), false);
  Double a = 9, b = 9, c = 9;
  ASSERT_TRUE(d.GetEquationForme(a, b, c));
  EXPECT_DOUBLE_EQ(a, 2);
  EXPECT_DOUBLE_EQ(b, -2);
  EXPECT_DOUBLE_EQ(c, 2);
  Double o = 0, y = 0, x = 0;
  ASSERT_TRUE(d.GetOrd0(o));
  EXPECT_DOUBLE_EQ(o, 1);
  ASSERT_TRUE(d.CalcYFromX(1, y));
  EXPECT_DOUBLE_EQ(y, 2);
  ASSERT_TRUE(d.CalcXFromY(5, x));
  EXPECT_DOUBLE_EQ(x, 4);
  EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(-3, -2)));
  EXPECT_FALSE(d.IsPointBelongTo(TPoint2D(-3, -1.999)));

  const TDroite2D nulle;
  EXPECT_FALSE(nulle.GetEquationForme(a, b, c));
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);
  EXPECT_FALSE(nulle.GetOrd0(o));
  EXPECT_FALSE(nulle.CalcYFromX(1, y));
  EXPECT_FALSE(nulle.IsPointBelongTo(TPoint2D()));
}

TEST(Droite2DTest, DroitesHorizontalesEtVerticales) {
  const TDroite2D verticale(TPoint2D(0, 3), TPoint2D(4, 1), true);
  Double v = 0;
  EXPECT_FALSE(verticale.CalcYFromX(4, v));
  ASSERT_TRUE(verticale.CalcXFromY(100, v));
  EXPECT_DOUBLE_EQ(v, 4);
  ASSERT_TRUE(verticale.GetOrd0(v));
  EXPECT_DOUBLE_EQ(v, 4);  // a vertical line answers its abscissa

  const TDroite2D horizontale(TPoint2D(-2, 0), TPoint2D(1, 7), true);
  EXPECT_FALSE(horizontale.CalcXFromY(7, v));
  ASSERT_TRUE(horizontale.CalcYFromX(-50, v));
  EXPECT_DOUBLE_EQ(v, 7);
}

TEST(Droite2DTest, ParallelismeEtIntersection) {
  const TDroite2D d1(TPoint2D(1, 1), TPoint2D(0, 0), true);
  const TDroite2D d2(TPoint2D(-2, -2), TPoint2D(0, 5), true);
  const TDroite2D d3(TPoint2D(3, 3), TPoint2D(1, 0), true);
  EXPECT_TRUE(d1.EstParallele(d2));
  EXPECT_TRUE(d1.EstParallele(d3));
  TPoint2D pt(9, 9);
  EXPECT_FALSE(d1.GetPointIntersection(d2, &pt));
  EXPECT_TRUE(pt.EstEgalA(TPoint2D(9, 9)));
  EXPECT_FALSE(d1.EstParallele(TDroite2D()));
  EXPECT_FALSE(d1.GetPointIntersection(TDroite2D(), &pt));

  const TDroite2D axeX(TPoint2D(1, 0), TPoint2D(0, 0), true);
  const TDroite2D x1(TPoint2D(1, -1), TPoint2D(1, 1), false);
  EXPECT_FALSE(axeX.EstParallele(x1));
  ASSERT_TRUE(axeX.GetPointIntersection(x1, &pt));
  EXPECT_TRUE(pt.EstEgalA(TPoint2D(1, 0)));
  EXPECT_FALSE(axeX.GetPointIntersection(x1, nullptr));

  const TDroite2D oblique(TPoint2D(0, 1), TPoint2D(2, 3), false);  // y = x + 1
  const TDroite2D autre(TPoint2D(1, -2), TPoint2D(0, 4), true);    // y = -2x + 4
  ASSERT_TRUE(oblique.GetPointIntersection(autre, &pt));
  EXPECT_NEAR(pt.Coord(0), 1, 1e-12);
  EXPECT_NEAR(pt.Coord(1), 2, 1e-12);
  EXPECT_TRUE(oblique.IsPointBelongTo(pt));
  EXPECT_TRUE(autre.IsPointBelongTo(pt));
}

TEST(Droite2DTest, VecteurNormalEtAppartenance) {
  const TDroite2D d(TPoint2D(3, 4), TPoint2D(-7, 2.5), true);
  EXPECT_TRUE(d.IsPointBelongTo(TPoint2D(-7, 2.5)));
  TPoint2D n;
  ASSERT_TRUE(d.GetVecteurNormal(&n, true));
  EXPECT_TRUE(n.EstEgalA(TPoint2D(0.8, -0.6)));
  EXPECT_FALSE(TDroite2D().GetVecteurNormal(&n, true));
}

}  // namespace
}  // namespace ql
