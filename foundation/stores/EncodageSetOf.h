// The text form of a set of small integers, such as [1,3..5].
#pragma once

#include <array>

#include "platform/rtl/String.h"

namespace ql {

class TEncodageSetOf {
 public:
  using TypeSet = std::array<Byte, 32>;  // bit n of byte n div 8

  // "[" then the members in increasing order, runs of two or more written "first..last",
  // separated by ","; "]" (the empty set is "[]").
  static String EncoderSetOfEnCHaine(const TypeSet& ensemble);
  // The reverse: false when a bracket is missing or an item is not a number or a range; the
  // members decoded before the failing item stay in the set.
  static bool DecoderChaineEnSetOf(StringView texte, TypeSet& ensemble);
};

}  // namespace ql
