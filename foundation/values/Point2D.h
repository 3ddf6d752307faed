// A point or vector of the plane, with the vector arithmetic the drawing code needs.
#pragma once

#include <memory>

#include "platform/rtl/Object.h"

namespace ql {

class TPoint2D : public TObject {
  QL_CLASS(TPoint2D, TObject)

 public:
  // Absolute tolerance of coordinate equality, zero norms and line membership.
  static constexpr Double Tolerance = 1e-9;

  TPoint2D() = default;
  explicit TPoint2D(const TPoint2D& APoint);
  TPoint2D(Double AX, Double AY);

  void Assign(const TPoint2D& APoint);
  void SetNull();
  // AIndex 0 is X, 1 is Y; any other index raises EArgumentOutOfRangeException.
  Double Coord(Integer AIndex) const;
  void SetCoord(Integer AIndex, Double AValeur);

  // New points, owned by the caller.
  std::unique_ptr<TPoint2D> Plus(const TPoint2D& APoint) const;
  std::unique_ptr<TPoint2D> Moins(const TPoint2D& APoint) const;
  std::unique_ptr<TPoint2D> Multiplie(Double AFacteur) const;
  // An unchanged copy when the factor is exactly 0.
  std::unique_ptr<TPoint2D> Divise(Double AFacteur) const;

  void PlusEgale(const TPoint2D& APoint);
  void MoinsEgale(const TPoint2D& APoint);
  void MultiplieEgale(Double AFacteur);
  // Nothing when the factor is exactly 0.
  void DiviseEgale(Double AFacteur);

  Double ProduitScalaire(const TPoint2D& APoint) const;
  bool EstEgalA(const TPoint2D& APoint) const;
  bool EstVecteurNul() const;
  Double Norme() const;
  bool Normalise();
  // Write into the given object; false, writing nothing, for a null vector or no object.
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, Double AAngle) const;

  static Double Determinant(Double AVct1x, Double AVct1y, Double AVct2x, Double AVct2y);
  static Double Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2);

 private:
  Double FCoord[2] = {0.0, 0.0};
};

}  // namespace ql
