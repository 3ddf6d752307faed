// A straight line of the plane: a direction vector and one of its points.
#pragma once

#include "foundation/values/Point2D.h"

namespace ql {

class TDroite2D : public TObject {
  QL_CLASS(TDroite2D, TObject)

 public:
  // Null direction through the origin.
  TDroite2D() = default;
  // With AEstVecteur, direction AVecteur through APoint; otherwise the line through the two
  // points AVecteur and APoint.
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);
  explicit TDroite2D(const TDroite2D& ADroite);

  void Assign(const TDroite2D& ADroite);
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);

  // Owned by the line. The setters copy the coordinates; nullptr changes nothing.
  const TPoint2D& Vecteur() const { return FVecteur; }
  const TPoint2D& Point() const { return FPoint; }
  void SetVecteur(const TPoint2D* AVecteur);
  void SetPoint(const TPoint2D* APoint);

  // a·x + b·y + c = 0; false (and 0, 0, 0) for a null direction.
  bool GetEquationForme(Double& AA, Double& AB, Double& AC) const;
  bool CalcXFromY(Double AY, Double& AX) const;
  bool CalcYFromX(Double AX, Double& AY) const;
  // The ordinate at x = 0, or the abscissa of a vertical line.
  bool GetOrd0(Double& AOrd0) const;
  bool EstParallele(const TDroite2D& ADroite) const;
  // False, writing nothing, for a null direction, parallel lines or no object.
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D* APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  bool IsPointBelongTo(const TPoint2D& APoint) const;

 private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};

}  // namespace ql
