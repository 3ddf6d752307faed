// Class operations of a set of an enumeration: its 32-bit value and back, and the check of a
// value read from outside. Only the bits of the element enumeration's first to last value are
// valid (every bit when the element type is not an enumeration).
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {
namespace MethodesSetOf {

// The valid bits of a set type (tkSet) of at most 4 bytes.
Cardinal MasqueValide(PTypeInfo ATypeEnsemble);

}  // namespace MethodesSetOf

template <typename T>
class TMethodesSetOf : public TClasseNonInstanciable {
  static_assert(sizeof(T) <= 4, "sets held in a 32-bit value");

 public:
  // Computed from the type's run-time information on first use, then kept.
  static Cardinal Masque() {
    static const Cardinal masque = MethodesSetOf::MasqueValide(TypeInfoOf<T>());
    return masque;
  }
  // True when the value has no bit outside the valid mask.
  static bool CheckValue(Cardinal AValeur) { return (AValeur & ~Masque()) == 0; }
  static Cardinal EnsembleEnCardinal(const T& AEnsemble) {
    Cardinal valeur = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) valeur |= Cardinal(AEnsemble.Octets()[i]) << (8 * i);
    return valeur & Masque();
  }
  // The set's bytes from the low bytes of the masked value.
  static T CardinalEnEnsemble(Cardinal AValeur) {
    T ensemble;
    const Cardinal valeur = AValeur & Masque();
    for (std::size_t i = 0; i < sizeof(T); ++i) ensemble.Octets()[i] = Byte(valeur >> (8 * i));
    return ensemble;
  }
};

}  // namespace ql
