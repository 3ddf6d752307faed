#include "foundation/values/Point2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/rtl/Exception.h"

namespace ql {
namespace {

void ExpectPoint(const TPoint2D& p, Double x, Double y) {
  EXPECT_DOUBLE_EQ(p.Coord(0), x);
  EXPECT_DOUBLE_EQ(p.Coord(1), y);
}

TEST(Point2DTest, ConstructionEtCoordonnees) {
  TPoint2D origine;
  ExpectPoint(origine, 0, 0);
  TPoint2D p(1.5, -2);
  TPoint2D copie(p);
  ExpectPoint(copie, 1.5, -2);
  copie.SetCoord(1, 7);
  ExpectPoint(copie, 1.5, 7);
  ExpectPoint(p, 1.5, -2);  // the copy owns its own coordinates
  origine.Assign(p);
  ExpectPoint(origine, 1.5, -2);
  origine.SetNull();
  EXPECT_TRUE(origine.EstVecteurNul());
  EXPECT_THROW(p.Coord(2), EArgumentOutOfRangeException);
  EXPECT_THROW(p.SetCoord(-1, 0), EArgumentOutOfRangeException);
}

TEST(Point2DTest, ArithmetiqueNouveauxObjetsEtEnPlace) {
  const TPoint2D a(1, 2), b(3, -5);
  ExpectPoint(*a.Plus(b), 4, -3);
  ExpectPoint(*a.Moins(b), -2, 7);
  ExpectPoint(*a.Multiplie(-2), -2, -4);
  ExpectPoint(*a.Divise(4), 0.25, 0.5);
  ExpectPoint(*a.Divise(0), 1, 2);
  ExpectPoint(a, 1, 2);

  TPoint2D p(1, 2);
  p.PlusEgale(b);
  ExpectPoint(p, 4, -3);
  p.MoinsEgale(b);
  ExpectPoint(p, 1, 2);
  p.MultiplieEgale(3);
  ExpectPoint(p, 3, 6);
  p.DiviseEgale(0);
  ExpectPoint(p, 3, 6);
  p.DiviseEgale(3);
  ExpectPoint(p, 1, 2);
  p.PlusEgale(p);  // aliasing is harmless
  ExpectPoint(p, 2, 4);
}

TEST(Point2DTest, ProduitEgaliteEtNorme) {
  const TPoint2D a(1, 2), b(3, -5);
  EXPECT_DOUBLE_EQ(a.ProduitScalaire(b), -7);
  EXPECT_TRUE(a.EstEgalA(TPoint2D(1 + 5e-10, 2 - 5e-10)));
  EXPECT_FALSE(a.EstEgalA(TPoint2D(1 + 2e-9, 2)));
  EXPECT_FALSE(TPoint2D(1e-300, 0).EstVecteurNul());  // null means exactly zero
  EXPECT_DOUBLE_EQ(TPoint2D(3, -4).Norme(), 5);
  EXPECT_DOUBLE_EQ(TPoint2D(0, 0).Norme(), 0);
  // Squaring these coordinates would overflow.
  EXPECT_DOUBLE_EQ(TPoint2D(3e200, 4e200).Norme(), 5e200);
  EXPECT_DOUBLE_EQ(TPoint2D(-3e-200, 4e-200).Norme(), 5e-200);
}

TEST(Point2DTest, Normalise) {
  TPoint2D nul;
  EXPECT_FALSE(nul.Normalise());
  ExpectPoint(nul, 0, 0);
  TPoint2D presqueNul(1e-10, 0);
  EXPECT_FALSE(presqueNul.Normalise());
  ExpectPoint(presqueNul, 1e-10, 0);
  TPoint2D p(3, 4);
  EXPECT_TRUE(p.Normalise());
  ExpectPoint(p, 0.6, 0.8);
}

TEST(Point2DTest, VecteurNormalEtRotation) {
  TPoint2D n(9, 9);
  EXPECT_TRUE(TPoint2D(1, 0).GetVecteurNormal(&n, false));
  ExpectPoint(n, 0, -1);
  EXPECT_TRUE(TPoint2D(3, 4).GetVecteurNormal(&n, true));
  ExpectPoint(n, 0.8, -0.6);
  EXPECT_FALSE(TPoint2D().GetVecteurNormal(&n, false));
  ExpectPoint(n, 0.8, -0.6);
  EXPECT_FALSE(TPoint2D(1, 0).GetVecteurNormal(nullptr, false));

  TPoint2D r(9, 9);
  EXPECT_TRUE(TPoint2D(2, 0).GetVecteurRotated(&r, std::numbers::pi / 2));
  EXPECT_NEAR(r.Coord(0), 0, 1e-12);
  EXPECT_NEAR(r.Coord(1), 2, 1e-12);
  EXPECT_FALSE(TPoint2D().GetVecteurRotated(&r, 1));
  EXPECT_NEAR(r.Coord(1), 2, 1e-12);
  EXPECT_FALSE(TPoint2D(1, 1).GetVecteurRotated(nullptr, 1));
  TPoint2D self(1, 0);  // writing into the vector itself uses the old coordinates
  EXPECT_TRUE(self.GetVecteurRotated(&self, std::numbers::pi));
  EXPECT_NEAR(self.Coord(0), -1, 1e-12);
  EXPECT_NEAR(self.Coord(1), 0, 1e-12);
}

TEST(Point2DTest, Determinant) {
  EXPECT_DOUBLE_EQ(TPoint2D::Determinant(1, 2, 3, 4), -2);
  EXPECT_DOUBLE_EQ(TPoint2D::Determinant(TPoint2D(1, 2), TPoint2D(3, 4)), -2);
  EXPECT_DOUBLE_EQ(TPoint2D::Determinant(TPoint2D(2, 4), TPoint2D(1, 2)), 0);
}

}  // namespace
}  // namespace ql
