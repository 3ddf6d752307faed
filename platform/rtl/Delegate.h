// Method pointers: an object and one of its methods, compared on both.
//
// Delegate<R(A...)> plays the role of a "procedure of object": it holds the receiver and the
// method, calls the method on the receiver, and two delegates are equal when they name the same
// method of the same object (std::function cannot compare). A plain function can be bound too
// (no receiver).
#pragma once

#include <cstring>
#include <type_traits>

namespace ql {

template <typename Sig>
class Delegate;

template <typename R, typename... A>
class Delegate<R(A...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  template <typename C>
  Delegate(C* objet, R (C::*methode)(A...)) : FObjet(objet), FAppel(&AppelMethode<C, false>) {
    Ranger(methode);
  }
  template <typename C>
  Delegate(const C* objet, R (C::*methode)(A...) const)
      : FObjet(const_cast<C*>(objet)), FAppel(&AppelMethode<C, true>) {
    Ranger(methode);
  }
  explicit Delegate(R (*fonction)(A...)) : FAppel(&AppelFonction) { Ranger(fonction); }

  R operator()(A... args) const { return FAppel(*this, static_cast<A&&>(args)...); }
  explicit operator bool() const { return FAppel != nullptr; }

  // Equal when they call the same code with the same receiver.
  bool operator==(const Delegate& o) const {
    return FAppel == o.FAppel && FObjet == o.FObjet &&
           std::memcmp(FCode, o.FCode, sizeof FCode) == 0;
  }
  void* Objet() const { return FObjet; }

 private:
  // Large enough for any member-function pointer of the Itanium ABI (pointer + adjustment).
  static constexpr std::size_t TailleCode = 2 * sizeof(void*);
  using Appel = R (*)(const Delegate&, A&&...);

  template <typename M>
  void Ranger(M m) {
    static_assert(sizeof(M) <= TailleCode && std::is_trivially_copyable_v<M>);
    std::memcpy(FCode, &m, sizeof m);
  }
  template <typename M>
  M Lire() const {
    M m;
    std::memcpy(&m, FCode, sizeof m);
    return m;
  }
  template <typename C, bool Const>
  static R AppelMethode(const Delegate& d, A&&... args) {
    if constexpr (Const) {
      auto m = d.template Lire<R (C::*)(A...) const>();
      return (static_cast<const C*>(d.FObjet)->*m)(static_cast<A&&>(args)...);
    } else {
      auto m = d.template Lire<R (C::*)(A...)>();
      return (static_cast<C*>(d.FObjet)->*m)(static_cast<A&&>(args)...);
    }
  }
  static R AppelFonction(const Delegate& d, A&&... args) {
    return d.template Lire<R (*)(A...)>()(static_cast<A&&>(args)...);
  }

  void* FObjet = nullptr;
  Appel FAppel = nullptr;
  alignas(void*) unsigned char FCode[TailleCode] = {};
};

class TObject;
// The class library's plain notify event.
using TNotifyEvent = Delegate<void(TObject* Sender)>;

}  // namespace ql
