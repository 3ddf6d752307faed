// GUIDs: 16 bytes in memory order, written "{8-4-4-4-12}".
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/rtl/String.h"

namespace ql {

struct TGUID {
  Cardinal D1 = 0;
  Word D2 = 0;
  Word D3 = 0;
  std::array<Byte, 8> D4{};

  constexpr bool operator==(const TGUID&) const = default;
  constexpr std::strong_ordering operator<=>(const TGUID&) const = default;
  constexpr bool IsEmpty() const { return *this == TGUID{}; }

  // Parses "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" at compile time or run time.
  // A malformed text fails to compile in a constant expression and throws at run time.
  static constexpr TGUID Parse(std::string_view t);
  // Run-time parse that answers false instead of throwing.
  static bool TryParse(StringView text, TGUID& out);
  // Bytes in memory order (little-endian D1, D2, D3, then D4).
  std::array<Byte, 16> Octets() const;
  static TGUID DepuisOctets(const Byte* octets16);
  // A new random (version 4) GUID.
  static TGUID Nouveau();
};
static_assert(sizeof(TGUID) == 16);

String GUIDToString(const TGUID& g);
// Raises EConvertError on malformed text.
TGUID StringToGUID(StringView text);

namespace detail {
[[noreturn]] void GuidMalformed();
constexpr unsigned HexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<unsigned>(c - 'A' + 10);
  GuidMalformed();
}
constexpr unsigned long long Hex(std::string_view t, std::size_t from, std::size_t count) {
  unsigned long long v = 0;
  for (std::size_t i = 0; i < count; ++i) v = (v << 4) | HexDigit(t[from + i]);
  return v;
}
}  // namespace detail

constexpr TGUID TGUID::Parse(std::string_view t) {
  if (t.size() != 38 || t[0] != '{' || t[9] != '-' || t[14] != '-' || t[19] != '-' || t[24] != '-' ||
      t[37] != '}')
    detail::GuidMalformed();
  TGUID g;
  g.D1 = static_cast<Cardinal>(detail::Hex(t, 1, 8));
  g.D2 = static_cast<Word>(detail::Hex(t, 10, 4));
  g.D3 = static_cast<Word>(detail::Hex(t, 15, 4));
  g.D4[0] = static_cast<Byte>(detail::Hex(t, 20, 2));
  g.D4[1] = static_cast<Byte>(detail::Hex(t, 22, 2));
  for (std::size_t i = 0; i < 6; ++i) g.D4[2 + i] = static_cast<Byte>(detail::Hex(t, 25 + 2 * i, 2));
  return g;
}

// Literal form for interface identifiers: QL_GUID("{...}") is checked at compile time.
#define QL_GUID(text) (::ql::TGUID::Parse(text))

}  // namespace ql

template <>
struct std::hash<ql::TGUID> {
  std::size_t operator()(const ql::TGUID& g) const noexcept {
    std::size_t h = g.D1 ^ (std::size_t(g.D2) << 32) ^ (std::size_t(g.D3) << 48);
    for (auto b : g.D4) h = h * 1099511628211ull ^ b;
    return h;
  }
};
