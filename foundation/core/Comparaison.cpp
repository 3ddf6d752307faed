#include "foundation/core/Comparaison.h"

#include <cstdint>

namespace ql {

namespace {
IPtr<IComparable> Comparable(TObject* objet) {
  IPtr<IComparable> comparable;
  if (auto* i = dynamic_cast<IInterface*>(objet)) Supports<IComparable>(i, comparable);
  return comparable;
}
}  // namespace

Integer TCustomComparable::Comparer(TObject* objet1, TObject* objet2, Integer mode) {
  if (const IPtr<IComparable> c1 = Comparable(objet1)) return c1->CompareTo(objet2, mode);
  if (const IPtr<IComparable> c2 = Comparable(objet2)) return -c2->CompareTo(objet1, mode);
  const auto a1 = reinterpret_cast<std::uintptr_t>(objet1);
  const auto a2 = reinterpret_cast<std::uintptr_t>(objet2);
  const Integer r = a1 < a2 ? -1 : (a1 > a2 ? 1 : 0);
  return mode == 1 ? -r : r;
}

}  // namespace ql
