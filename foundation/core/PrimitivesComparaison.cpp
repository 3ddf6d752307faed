#include "foundation/core/PrimitivesComparaison.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ql::PrimitivesComparaison {

namespace {
template <typename T>
bool Comparer(const T& A, const T& B, Integer& R) {
  R = A < B ? -1 : (B < A ? 1 : 0);
  return R != 0;
}

bool SignePrimitivesComparaison(int c, Integer& R) {
  R = c < 0 ? -1 : (c > 0 ? 1 : 0);
  return R != 0;
}
}  // namespace

bool ComparerEntier(Integer A, Integer B, Integer& R) { return Comparer(A, B, R); }
bool ComparerEntierRelatif(Integer A, Integer B, Integer& R) { return Comparer(A, B, R); }
bool ComparerCardinal(Cardinal A, Cardinal B, Integer& R) { return Comparer(A, B, R); }
bool ComparerBooleen(ByteBool A, ByteBool B, Integer& R) { return Comparer(A.Valeur, B.Valeur, R); }
bool ComparerOctet(Byte A, Byte B, Integer& R) { return Comparer(A, B, R); }
bool ComparerMot(Word A, Word B, Integer& R) { return Comparer(A, B, R); }
bool ComparerReel(Double A, Double B, Integer& R) { return Comparer(A, B, R); }

bool ComparerDateHeure(TDateTime A, TDateTime B, Integer& R) {
  const Double a = A.Valeur, b = B.Valeur;
  const Double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  const bool egaux = std::memcmp(&a, &b, sizeof a) == 0 || (a > b ? a - b : b - a) <= epsilon;
  R = egaux ? 0 : (a < b ? -1 : 1);
  return R != 0;
}

bool ComparerTexteSansCasse(StringView A, StringView B, Integer& R) {
  return SignePrimitivesComparaison(AnsiCompareText(A, B), R);
}

bool ComparerChaineSansCasse(StringView A, StringView B, Integer& R) {
  return SignePrimitivesComparaison(AnsiCompareText(A, B), R);
}

bool ComparerTexteAvecCasse(StringView A, StringView B, Integer& R) {
  return SignePrimitivesComparaison(AnsiCompareStr(A, B), R);
}

bool ComparerOctets(const void* A, const void* B, Cardinal ATaille, Integer& R) {
  return SignePrimitivesComparaison(ATaille == 0 ? 0 : std::memcmp(A, B, ATaille), R);
}

}  // namespace ql::PrimitivesComparaison
