#include "foundation/values/Duree.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/serialization/Mathematique.h"

namespace ql {

namespace {

constexpr Double Resolution = 1e-12;

Integer ComparerReels(Double a, Double b) {
  // Identical values first: the difference of two equal infinities is NaN.
  if (a == b || std::isnan(a) || std::isnan(b)) return 0;
  // An infinite tolerance would make minus infinity equal to plus infinity.
  if (std::isinf(a) || std::isinf(b)) return a < b ? -1 : 1;
  const Double tolerance = std::max(Resolution * std::min(std::fabs(a), std::fabs(b)), Resolution);
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

}  // namespace

TypeDuree TypeDuree::CreerDepuisQuotient(Integer ANombre, Integer AUnites) {
  return TypeDuree{Double(ANombre) / Double(AUnites)};
}

TypeDuree TypeDuree::CreerDepuisNombre(Double ANombre, Double AUnites) {
  return TypeDuree{ANombre / AUnites};
}

Integer TypeDuree::EnEntier(Double AUnites) const {
  return TMethodesMathematique::PartieEntiere(FValeur * AUnites + 0.5);
}

bool TypeDuree::EstNulle() const { return std::isnan(FValeur); }

bool TypeDuree::EstInfinie() const { return std::isinf(FValeur); }

Integer TypeDuree::Comparer(Double AJours) const { return ComparerReels(FValeur, AJours); }

Integer TypeDuree::IntDivide(const TypeDuree& A, const TypeDuree& B) {
  if (B.FValeur == 0.0) return TMethodesMathematique::PlusInfini32;
  return TMethodesMathematique::PartieEntiere(A.FValeur / B.FValeur);
}

TypeDuree TypeDuree::MinutesVersCentiemes() const {
  if (std::isnan(FValeur) || std::fabs(FValeur) > 2147483647.0 / 5760.0) return *this;
  const Double c = FValeur * 5760.0;  // quarter-minutes
  const Integer d = TMethodesMathematique::PartieEntiere(c / 12.0);
  const Double e = c - 12.0 * d;
  Double f;
  if (e < 3)
    f = e;
  else if (e < 4)
    f = 5 * e - 12;
  else if (e < 8)
    f = e + 4;
  else if (e < 9)
    f = 5 * e - 28;
  else
    f = e + 8;
  return TypeDuree{(20.0 * d + f) / 9600.0};
}

TypeDuree TypeDuree::CentiemesVersMinutes() const {
  // The bound applies to the magnitude, as in the forward mapping: a large negative value would
  // otherwise saturate the integer part and come back wrong.
  if (std::isnan(FValeur) || std::fabs(FValeur) > 2147483647.0 / 9600.0) return *this;
  const Double c = FValeur * 9600.0;
  const Integer d = TMethodesMathematique::PartieEntiere(c / 20.0);
  const Double e = c - 20.0 * d;
  Double f;
  if (e < 3)
    f = e;
  else if (e < 8)
    f = (e + 12) / 5;
  else if (e < 12)
    f = e - 4;
  else if (e < 17)
    f = (e + 28) / 5;
  else
    f = e - 8;
  return TypeDuree{(12.0 * d + f) / 5760.0};
}

Integer TComparerDuree::ComparerDurees(const void* A, const void* B) {
  if (std::memcmp(A, B, sizeof(Double)) == 0) return 0;
  Double a, b;
  std::memcpy(&a, A, sizeof a);
  std::memcpy(&b, B, sizeof b);
  return ComparerReels(a, b);
}

namespace Duree {
void Initialiser() {
  // The attribute stays attached for the life of the process: bind it once.
  static const DefaultComparer comparer(TComparerDuree::ClassInfo());
  static const bool attache = [] {
    AttribuerType(TypeInfoOf<TypeDuree>(), &comparer);
    return true;
  }();
  (void)attache;
}
}  // namespace Duree

}  // namespace ql
