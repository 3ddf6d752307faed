// Fixed-width names of the original's ordinal and real types.
#pragma once

#include <cstdint>

namespace ql {

using Integer = std::int32_t;
using Cardinal = std::uint32_t;
using Word = std::uint16_t;
using Byte = std::uint8_t;
using SmallInt = std::int16_t;
using ShortInt = std::int8_t;
using Int64 = std::int64_t;
using UInt64 = std::uint64_t;
using LongWord = std::uint32_t;
using Single = float;
using Double = double;
// Computations in Extended run in long double; the 10-byte image is only a storage codec.
using Extended = long double;
using Boolean = bool;

// One byte standing for a stored Boolean: any byte value survives a copy (a stored 2 stays 2).
struct ByteBool {
  Byte Valeur = 0;
  constexpr ByteBool() = default;
  constexpr ByteBool(bool b) : Valeur(b ? 1 : 0) {}
  static constexpr ByteBool Brut(Byte b) { ByteBool r; r.Valeur = b; return r; }
  constexpr explicit operator bool() const { return Valeur != 0; }
  constexpr bool operator==(const ByteBool&) const = default;
};
static_assert(sizeof(ByteBool) == 1);

}  // namespace ql
