// Durations: a real number of days (1.0 = 24 hours, 1/1440 = one minute), NaN when empty.
//
// Comparisons are tolerant: two values are equal when they differ by at most
// max(1e-12 x the smaller magnitude, 1e-12), and NaN is equal to every value. That relation is
// neither transitive nor a strict weak ordering, so durations must never be fed to std::sort,
// std::map, std::set or any other algorithm that relies on one; EstNulle is the only test for
// the empty duration.
#pragma once

#include <bit>

#include "foundation/serialization/BaseComparer.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeDuree {
  Double FValeur = 0.0;

  static TypeDuree CreerDepuisValeur(Double AJours) { return TypeDuree{AJours}; }
  // ANombre units of which AUnites make a day.
  static TypeDuree CreerDepuisQuotient(Integer ANombre, Integer AUnites);
  static TypeDuree CreerDepuisNombre(Double ANombre, Double AUnites);

  Double Valeur() const { return FValeur; }
  // The value counted in units of which AUnites make a day.
  Double EnNombre(Double AUnites) const { return FValeur * AUnites; }
  // The same, rounded half upward; raises EInvalidOperation for the empty duration.
  Integer EnEntier(Double AUnites) const;

  // Whether this is the empty duration (any NaN).
  bool EstNulle() const;
  bool EstInfinie() const;

  // -1, 0 or 1 with the tolerance above.
  Integer Comparer(const TypeDuree& AAutre) const { return Comparer(AAutre.FValeur); }
  Integer Comparer(Double AJours) const;

  static TypeDuree Additionner(const TypeDuree& A, const TypeDuree& B) {
    return TypeDuree{A.FValeur + B.FValeur};
  }
  // The integer part of A / B; 2147483647 when B is exactly zero.
  static Integer IntDivide(const TypeDuree& A, const TypeDuree& B);

  // Whole minutes mapped to whole hundredths of an hour (1 mn -> 0.02 h, 2 mn -> 0.03 h,
  // 3 mn -> 0.05 h ...), so that minutes shown in hundredths read back as the same minutes;
  // CentiemesVersMinutes is the inverse. NaN and values too large are returned unchanged.
  TypeDuree MinutesVersCentiemes() const;
  TypeDuree CentiemesVersMinutes() const;
  Integer EnCentiemesDHeure() const { return MinutesVersCentiemes().EnEntier(2400); }

  TypeDuree operator+(const TypeDuree& o) const { return Additionner(*this, o); }
  TypeDuree operator-(const TypeDuree& o) const { return TypeDuree{FValeur - o.FValeur}; }
  TypeDuree operator-() const { return TypeDuree{-FValeur}; }
  TypeDuree operator*(Double AFacteur) const { return TypeDuree{FValeur * AFacteur}; }
  friend TypeDuree operator*(Double AFacteur, const TypeDuree& d) { return d * AFacteur; }
  Double operator/(const TypeDuree& o) const { return FValeur / o.FValeur; }
  TypeDuree operator/(Double ADiviseur) const { return TypeDuree{FValeur / ADiviseur}; }
  friend Double operator+(Double AJours, const TypeDuree& d) { return AJours + d.FValeur; }
  TypeDuree& operator+=(const TypeDuree& o) { return *this = *this + o; }

  bool operator==(const TypeDuree& o) const { return Comparer(o) == 0; }
  bool operator==(Double AJours) const { return Comparer(AJours) == 0; }
  bool operator<(const TypeDuree& o) const { return Comparer(o) < 0; }
  bool operator<(Double AJours) const { return Comparer(AJours) < 0; }
  bool operator>(const TypeDuree& o) const { return Comparer(o) > 0; }
  bool operator>(Double AJours) const { return Comparer(AJours) > 0; }
};
static_assert(sizeof(TypeDuree) == 8);

// The empty duration: the quiet NaN whose high word is 0xFFF80000 (stored bytes
// 00 00 00 00 00 00 F8 FF).
inline constexpr TypeDuree DureeNulle{std::bit_cast<Double>(0xFFF8000000000000ull)};
inline constexpr TypeDuree DureeZero{0.0};

class TComparerDuree : public TComparerDecl {
  QL_COMPARER_DECL(TComparerDuree, TComparerDecl)

 public:
  // 0 for bit-identical values (two empty durations), else the tolerant comparison.
  static Integer ComparerDurees(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerDurees; }
};

QL_RECORD(TypeDuree, FValeur)

namespace Duree {
// Start-up: binds TComparerDuree to the type, so that record fields of durations compare with
// it. Runs after BaseComparer.
void Initialiser();
}  // namespace Duree

}  // namespace ql
