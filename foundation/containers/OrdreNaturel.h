// The orders of the keys and values of the sorted maps: numbers and strings by value (strings by
// code unit, case-sensitive), references by address in unsigned order.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "platform/rtl/Types.h"

namespace ql {

template <typename T>
concept OrdonnableNaturellement = std::totally_ordered<T> || std::is_pointer_v<T>;

// Comparer answers -1, 0 or 1. Types without an order (sets, lists) have no Comparer.
template <typename T>
struct OrdreNaturel {
  static Integer Comparer(const T& a, const T& b)
    requires OrdonnableNaturellement<T>
  {
    if constexpr (std::is_pointer_v<T>) {
      const auto x = reinterpret_cast<std::uintptr_t>(a);
      const auto y = reinterpret_cast<std::uintptr_t>(b);
      return x < y ? -1 : (y < x ? 1 : 0);
    } else if constexpr (requires { a.compare(b); }) {
      const auto c = a.compare(b);
      return c < 0 ? -1 : (c > 0 ? 1 : 0);
    } else {
      return a < b ? -1 : (b < a ? 1 : 0);
    }
  }
};

// Whether an order policy can compare two values of T.
template <typename Ordre, typename T>
concept OrdrePour = requires(const T& a) {
  { Ordre::Comparer(a, a) } -> std::convertible_to<Integer>;
};

// Binary search over positions 0 .. nombre - 1, midpoint (low + high) / 2; comparer(i) compares
// the element at i with the one sought (-1, 0, 1). Answers whether it is there and, in position,
// where it stands or where it would be inserted; with premier, the first of the equal elements.
template <typename Comparer>
bool ChercherDichotomie(Integer nombre, Comparer&& comparer, Integer& position,
                        bool premier = false) {
  Integer bas = 0;
  Integer haut = nombre - 1;
  bool trouve = false;
  while (bas <= haut) {
    const Integer milieu = (bas + haut) / 2;
    const Integer c = comparer(milieu);
    if (c < 0) {
      bas = milieu + 1;
    } else if (c > 0) {
      haut = milieu - 1;
    } else {
      trouve = true;
      if (!premier) {
        bas = milieu;
        break;
      }
      haut = milieu - 1;
    }
  }
  position = bas;
  return trouve;
}

}  // namespace ql
