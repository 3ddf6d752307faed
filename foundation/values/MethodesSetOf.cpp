#include "foundation/values/MethodesSetOf.h"

#include <algorithm>

namespace ql::MethodesSetOf {

Cardinal MasqueValide(PTypeInfo ATypeEnsemble) {
  const PTypeInfo element = ATypeEnsemble ? ATypeEnsemble->ElemType : nullptr;
  if (!element || element->Kind != TTypeKind::tkEnumeration) return 0xFFFFFFFFu;
  // Bit 0 of the set's first byte is ordinal (Min & ~7), as SetOf stores it.
  const Int64 base = ATypeEnsemble->MinValue & ~Int64(7);
  Cardinal masque = 0;
  const Int64 premier = std::max(element->MinValue, base);
  const Int64 dernier = std::min(element->MaxValue, base + 31);
  for (Int64 o = premier; o <= dernier; ++o) masque |= Cardinal(1) << (o - base);
  return masque;
}

}  // namespace ql::MethodesSetOf
