// Bit sets of any length held in arrays of 32-bit words owned by the caller: bit k is bit
// (k mod 32) of word (k div 32). A set of N bits takes (N + 31) div 32 words; the bits of the
// last word beyond N are not masked. The arrays are passed with their length: an operation
// that would reach past the array raises ERangeError instead.
#pragma once

#include <span>

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/SetOf.h"
#include "platform/rtl/String.h"

namespace ql {

using TypeBitSetInterval = Byte;  // 0 to 31
using BitSet = SetOf<TypeBitSetInterval, 0, 31>;
using TypeBitsInterval = Byte;  // 0 to 7
using TypeSmallSet = SetOf<TypeBitsInterval, 0, 7>;

class TMethodesBitSet : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TMethodesBitSet, TClasseNonInstanciable)

 public:
  using Mots = std::span<Cardinal>;
  using MotsLus = std::span<const Cardinal>;

  static void Clear(Mots ABitSet, Integer N);
  static bool IsEmpty(MotsLus ABitSet, Integer N);
  // Clears the set, then sets every bit from the first to the last (none when last < first).
  static void Fill(Word APremier, Word ADernier, Mots ABitSet, Integer N);
  static void IncludeBit(Word ABit, Mots ABitSet);
  static void ExcludeBit(Word ABit, Mots ABitSet);
  static void IncludeOrExcludeBit(bool AInclure, Word ABit, Mots ABitSet);
  // AResult may be A or B.
  static void DoUnionWith(MotsLus A, MotsLus B, Mots AResult, Integer N);
  static void SubstractWith(MotsLus A, MotsLus B, Mots AResult, Integer N);
  static void DoIntersectionWith(MotsLus A, MotsLus B, Mots AResult, Integer N);
  static void DoXORWith(MotsLus A, MotsLus B, Mots AResult, Integer N);
  static bool IntersectWith(MotsLus A, MotsLus B, Integer N);
  static bool BitIsIncluded(Word ABit, MotsLus ABitSet);
  static bool IsEqualTo(MotsLus A, MotsLus B, Integer N);
  static bool IsSubsetOf(MotsLus A, MotsLus B, Integer N);
  // Over the whole array, not N; 0 when no bit is set.
  static Word FirstBit(MotsLus ABitSet);
  static Word LastBit(MotsLus ABitSet);
  static Integer BitCount(MotsLus ABitSet, Integer N);
  // "[0..2,5,7..8]".
  static String TraceDebug(const BitSet& ABitSet);
  static Cardinal BitSetEnCardinal(const BitSet& ABitSet);
  static BitSet CardinalEnBitSet(Cardinal AValeur);
};

}  // namespace ql
