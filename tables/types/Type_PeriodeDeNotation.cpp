#include "tables/types/Type_PeriodeDeNotation.h"

namespace ql {

Integer TComparerPeriodeDeNotation::ComparerPeriodesDeNotation(const void* A, const void* B) {
  const auto* a = static_cast<const Byte*>(A);
  const auto* b = static_cast<const Byte*>(B);
  for (std::size_t i = 0; i < sizeof(TypePeriodeDeNotation); ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

namespace Type_PeriodeDeNotation {
void Initialiser() {
  static const DefaultComparer comparer(TComparerPeriodeDeNotation::ClassInfo());
  static const bool attache = [] {
    AttribuerType(TypeInfoOf<TypePeriodeDeNotation>(), &comparer);
    return true;
  }();
  (void)attache;
}
}  // namespace Type_PeriodeDeNotation

}  // namespace ql
