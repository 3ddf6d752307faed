// Little-endian byte coding of fixed-width values. Every stored form of the system (base files,
// journals, parameter files, dBase files, old files) is little-endian whatever the host: units
// read and write numbers in bytes through these, never by copying memory.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/rtl/Types.h"

namespace ql {

namespace OctetsLE {
// The unsigned integer of a value's width: integers and enumerations through their unsigned
// form, reals through their bit image.
template <typename T>
using Brut = std::conditional_t<
    sizeof(T) == 1, std::uint8_t,
    std::conditional_t<sizeof(T) == 2, std::uint16_t,
                       std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;

template <typename T>
inline constexpr bool Codable = (std::is_integral_v<T> || std::is_enum_v<T> ||
                                 std::is_floating_point_v<T>) &&
                                (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 ||
                                 sizeof(T) == 8);
}  // namespace OctetsLE

// Writes `v` as sizeof(T) little-endian bytes at `o`.
template <typename T>
  requires OctetsLE::Codable<T>
constexpr void PoserLE(Byte* o, T v) {
  using U = OctetsLE::Brut<T>;
  U brut;
  if constexpr (std::is_floating_point_v<T>) brut = std::bit_cast<U>(v);
  else brut = static_cast<U>(v);
  for (std::size_t i = 0; i < sizeof(U); ++i) o[i] = static_cast<Byte>(brut >> (8 * i));
}

// Reads a T from sizeof(T) little-endian bytes at `o`.
template <typename T>
  requires OctetsLE::Codable<T>
constexpr T PrendreLE(const Byte* o) {
  using U = OctetsLE::Brut<T>;
  U brut = 0;
  for (std::size_t i = 0; i < sizeof(U); ++i) brut = static_cast<U>(brut | (U(o[i]) << (8 * i)));
  if constexpr (std::is_floating_point_v<T>) return std::bit_cast<T>(brut);
  else return static_cast<T>(brut);
}

// The little-endian image of `v`.
template <typename T>
  requires OctetsLE::Codable<T>
constexpr std::array<Byte, sizeof(T)> ImageLE(T v) {
  std::array<Byte, sizeof(T)> o{};
  PoserLE(o.data(), v);
  return o;
}

}  // namespace ql
