#include "foundation/values/Droite2D.h"

#include <cmath>

namespace ql {

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
  if (AEstVecteur)
    ConstructFromVecteurAndPoint(AVecteur, APoint);
  else
    ConstructFrom2Point(AVecteur, APoint);
}

TDroite2D::TDroite2D(const TDroite2D& ADroite) : TObject() { Assign(ADroite); }

void TDroite2D::Assign(const TDroite2D& ADroite) {
  FVecteur.Assign(ADroite.FVecteur);
  FPoint.Assign(ADroite.FPoint);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2) {
  // AP1 may be this line's own point: take the direction before moving the point.
  const TPoint2D p1(AP1);
  FVecteur.Assign(AP2);
  FVecteur.MoinsEgale(p1);
  FPoint.Assign(p1);
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1) {
  FVecteur.Assign(AVecteur);
  FPoint.Assign(AP1);
}

void TDroite2D::SetVecteur(const TPoint2D* AVecteur) {
  if (AVecteur) FVecteur.Assign(*AVecteur);
}

void TDroite2D::SetPoint(const TPoint2D* APoint) {
  if (APoint) FPoint.Assign(*APoint);
}

bool TDroite2D::GetEquationForme(Double& AA, Double& AB, Double& AC) const {
  if (FVecteur.EstVecteurNul()) {
    AA = AB = AC = 0.0;
    return false;
  }
  const Double vx = FVecteur.Coord(0), vy = FVecteur.Coord(1);
  AA = vy;
  AB = -vx;
  AC = vx * FPoint.Coord(1) - vy * FPoint.Coord(0);
  return true;
}

bool TDroite2D::CalcXFromY(Double AY, Double& AX) const {
  Double a, b, c;
  if (!GetEquationForme(a, b, c) || a == 0.0) return false;
  AX = -(b * AY + c) / a;
  return true;
}

bool TDroite2D::CalcYFromX(Double AX, Double& AY) const {
  Double a, b, c;
  if (!GetEquationForme(a, b, c) || b == 0.0) return false;
  AY = -(a * AX + c) / b;
  return true;
}

bool TDroite2D::GetOrd0(Double& AOrd0) const {
  if (FVecteur.EstVecteurNul()) return false;
  const Double vx = FVecteur.Coord(0), vy = FVecteur.Coord(1);
  AOrd0 = vx != 0.0 ? FPoint.Coord(1) - (vy / vx) * FPoint.Coord(0) : FPoint.Coord(0);
  return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul()) return false;
  TPoint2D u(FVecteur), v(ADroite.FVecteur);
  u.Normalise();
  v.Normalise();
  if (u.EstEgalA(v)) return true;
  v.MultiplieEgale(-1.0);
  return u.EstEgalA(v);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D* APt) const {
  if (!APt || FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite))
    return false;
  Double a1, b1, c1, a2, b2, c2;
  if (!GetEquationForme(a1, b1, c1) || !ADroite.GetEquationForme(a2, b2, c2)) return false;
  const Double d = a1 * b2 - a2 * b1;
  // Directions too close for the normalised test can still leave an exact zero.
  if (d == 0.0) return false;
  APt->SetCoord(0, (b1 * c2 - c1 * b2) / d);
  APt->SetCoord(1, (a2 * c1 - a1 * c2) / d);
  return true;
}

bool TDroite2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
  Double a, b, c;
  if (!GetEquationForme(a, b, c)) return false;
  return std::fabs(a * APoint.Coord(0) + b * APoint.Coord(1) + c) <= TPoint2D::Tolerance;
}

}  // namespace ql
