// Sets of small ordinals with the original's byte layout: bit n of the byte array stands for
// ordinal n, counted from Min rounded down to a multiple of 8. The size is
// ((Max & ~7) - (Min & ~7)) / 8 + 1 bytes, so a set can be stored and read as raw bytes.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

#include "platform/rtl/Types.h"

namespace ql {

template <typename E, int Min, int Max>
class SetOf {
  static_assert(Min >= 0 && Max >= Min && Max <= 255);

 public:
  static constexpr int Base = Min & ~7;
  static constexpr std::size_t Taille = static_cast<std::size_t>(((Max & ~7) - Base) / 8 + 1);

  constexpr SetOf() = default;
  constexpr SetOf(std::initializer_list<E> elements) {
    for (E e : elements) Include(e);
  }

  static constexpr bool DansBornes(int o) { return o >= Min && o <= Max; }

  constexpr bool Contains(E e) const {
    const int o = Ord(e);
    return DansBornes(o) && (FOctets[Index(o)] & Masque(o)) != 0;
  }
  // Elements outside Min..Max are ignored, as the original's set constructors truncate them.
  constexpr SetOf& Include(E e) {
    const int o = Ord(e);
    if (DansBornes(o)) FOctets[Index(o)] = static_cast<Byte>(FOctets[Index(o)] | Masque(o));
    return *this;
  }
  constexpr SetOf& Exclude(E e) {
    const int o = Ord(e);
    if (DansBornes(o)) FOctets[Index(o)] = static_cast<Byte>(FOctets[Index(o)] & ~Masque(o));
    return *this;
  }
  constexpr bool Empty() const {
    for (Byte b : FOctets)
      if (b) return false;
    return true;
  }
  constexpr int Count() const {
    int n = 0;
    for (Byte b : FOctets) n += std::popcount(static_cast<unsigned>(b));
    return n;
  }

  constexpr SetOf operator+(const SetOf& o) const { return Combiner(o, [](Byte a, Byte b) { return Byte(a | b); }); }
  constexpr SetOf operator-(const SetOf& o) const { return Combiner(o, [](Byte a, Byte b) { return Byte(a & ~b); }); }
  constexpr SetOf operator*(const SetOf& o) const { return Combiner(o, [](Byte a, Byte b) { return Byte(a & b); }); }
  constexpr SetOf& operator+=(const SetOf& o) { return *this = *this + o; }
  constexpr SetOf& operator-=(const SetOf& o) { return *this = *this - o; }
  constexpr SetOf& operator*=(const SetOf& o) { return *this = *this * o; }
  constexpr bool operator==(const SetOf&) const = default;
  // Subset and superset, as the original's <= and >= on sets.
  constexpr bool operator<=(const SetOf& o) const { return (*this - o).Empty(); }
  constexpr bool operator>=(const SetOf& o) const { return o <= *this; }

  // Calls f for every member in ascending order.
  template <typename F>
  constexpr void PourChaque(F f) const {
    for (int o = Min; o <= Max; ++o)
      if (FOctets[Index(o)] & Masque(o)) f(static_cast<E>(o));
  }

  const Byte* Octets() const { return FOctets.data(); }
  Byte* Octets() { return FOctets.data(); }

 private:
  static constexpr int Ord(E e) { return static_cast<int>(e); }
  static constexpr std::size_t Index(int o) { return static_cast<std::size_t>((o - Base) >> 3); }
  static constexpr Byte Masque(int o) { return static_cast<Byte>(1u << ((o - Base) & 7)); }
  template <typename F>
  constexpr SetOf Combiner(const SetOf& o, F f) const {
    SetOf r;
    for (std::size_t i = 0; i < Taille; ++i) r.FOctets[i] = f(FOctets[i], o.FOctets[i]);
    return r;
  }

  std::array<Byte, Taille> FOctets{};
};

}  // namespace ql
