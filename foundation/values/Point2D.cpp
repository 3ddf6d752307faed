#include "foundation/values/Point2D.h"

#include <algorithm>
#include <cmath>

#include "platform/rtl/Exception.h"

namespace ql {

namespace {
Integer VerifierIndex(Integer AIndex) {
  if (AIndex != 0 && AIndex != 1)
    throw EArgumentOutOfRangeException(u"Indice de coordonnée incorrect (0 ou 1 attendu)");
  return AIndex;
}
}  // namespace

TPoint2D::TPoint2D(const TPoint2D& APoint) : TObject() { Assign(APoint); }

TPoint2D::TPoint2D(Double AX, Double AY) : FCoord{AX, AY} {}

void TPoint2D::Assign(const TPoint2D& APoint) {
  FCoord[0] = APoint.FCoord[0];
  FCoord[1] = APoint.FCoord[1];
}

void TPoint2D::SetNull() {
  FCoord[0] = 0.0;
  FCoord[1] = 0.0;
}

Double TPoint2D::Coord(Integer AIndex) const { return FCoord[VerifierIndex(AIndex)]; }

void TPoint2D::SetCoord(Integer AIndex, Double AValeur) { FCoord[VerifierIndex(AIndex)] = AValeur; }

std::unique_ptr<TPoint2D> TPoint2D::Plus(const TPoint2D& APoint) const {
  auto r = std::make_unique<TPoint2D>(*this);
  r->PlusEgale(APoint);
  return r;
}

std::unique_ptr<TPoint2D> TPoint2D::Moins(const TPoint2D& APoint) const {
  auto r = std::make_unique<TPoint2D>(*this);
  r->MoinsEgale(APoint);
  return r;
}

std::unique_ptr<TPoint2D> TPoint2D::Multiplie(Double AFacteur) const {
  auto r = std::make_unique<TPoint2D>(*this);
  r->MultiplieEgale(AFacteur);
  return r;
}

std::unique_ptr<TPoint2D> TPoint2D::Divise(Double AFacteur) const {
  auto r = std::make_unique<TPoint2D>(*this);
  r->DiviseEgale(AFacteur);
  return r;
}

void TPoint2D::PlusEgale(const TPoint2D& APoint) {
  FCoord[0] += APoint.FCoord[0];
  FCoord[1] += APoint.FCoord[1];
}

void TPoint2D::MoinsEgale(const TPoint2D& APoint) {
  FCoord[0] -= APoint.FCoord[0];
  FCoord[1] -= APoint.FCoord[1];
}

void TPoint2D::MultiplieEgale(Double AFacteur) {
  FCoord[0] *= AFacteur;
  FCoord[1] *= AFacteur;
}

void TPoint2D::DiviseEgale(Double AFacteur) {
  if (AFacteur == 0.0) return;
  FCoord[0] /= AFacteur;
  FCoord[1] /= AFacteur;
}

Double TPoint2D::ProduitScalaire(const TPoint2D& APoint) const {
  return FCoord[0] * APoint.FCoord[0] + FCoord[1] * APoint.FCoord[1];
}

bool TPoint2D::EstEgalA(const TPoint2D& APoint) const {
  return std::fabs(FCoord[0] - APoint.FCoord[0]) <= Tolerance &&
         std::fabs(FCoord[1] - APoint.FCoord[1]) <= Tolerance;
}

bool TPoint2D::EstVecteurNul() const { return FCoord[0] == 0.0 && FCoord[1] == 0.0; }

Double TPoint2D::Norme() const {
  // Scaled by the larger magnitude so that squaring cannot overflow.
  const Double ax = std::fabs(FCoord[0]);
  const Double ay = std::fabs(FCoord[1]);
  const Double grand = std::max(ax, ay);
  if (grand == 0.0) return 0.0;
  const Double rapport = std::min(ax, ay) / grand;
  return grand * std::sqrt(1.0 + rapport * rapport);
}

bool TPoint2D::Normalise() {
  const Double n = Norme();
  if (std::fabs(n) <= Tolerance) return false;
  FCoord[0] /= n;
  FCoord[1] /= n;
  return true;
}

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  if (!AVecteurNormal || EstVecteurNul()) return false;
  const Double x = FCoord[0], y = FCoord[1];
  AVecteurNormal->FCoord[0] = y;
  AVecteurNormal->FCoord[1] = -x;
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, Double AAngle) const {
  if (!AVecteurRotated || EstVecteurNul()) return false;
  const Double x = FCoord[0], y = FCoord[1];
  const Double c = std::cos(AAngle), s = std::sin(AAngle);
  AVecteurRotated->FCoord[0] = x * c - y * s;
  AVecteurRotated->FCoord[1] = x * s + y * c;
  return true;
}

Double TPoint2D::Determinant(Double AVct1x, Double AVct1y, Double AVct2x, Double AVct2y) {
  return AVct1x * AVct2y - AVct1y * AVct2x;
}

Double TPoint2D::Determinant(const TPoint2D& AVect1, const TPoint2D& AVect2) {
  return Determinant(AVect1.FCoord[0], AVect1.FCoord[1], AVect2.FCoord[0], AVect2.FCoord[1]);
}

}  // namespace ql
