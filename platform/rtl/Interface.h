// Reference-counted interfaces.
//
// Every interface derives virtually from IInterface and declares its GUID with QL_INTERFACE;
// an object implements several interfaces by inheriting them, and the single IInterface
// sub-object is its identity. QueryInterface by GUID goes through a process-wide table from
// interface GUID to a caster (dynamic_cast), filled by QL_INTERFACE and by Supports<I>.
// IPtr<I> plays the role of an interface variable: a reference is added on copy and released
// on destruction.
#pragma once

#include <utility>

#include "platform/rtl/Guid.h"

namespace ql {

using HRESULT = Integer;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

struct IInterface;

namespace detail {
using CasteurInterface = void* (*)(IInterface*);
void InscrireInterface(const TGUID& iid, CasteurInterface casteur);
CasteurInterface CasteurDe(const TGUID& iid);
template <typename I>
bool InscrireInterfaceUneFois() {
  static const bool fait = (InscrireInterface(I::IID, +[](IInterface* p) -> void* {
                              return dynamic_cast<I*>(p);
                            }),
                            true);
  return fait;
}
template <typename I>
struct InscriptionInterface {
  static inline const bool Faite = InscrireInterfaceUneFois<I>();
};
}  // namespace detail

// Declares an interface's GUID and registers the interface for look-up by GUID.
#define QL_INTERFACE(Self, guid)                                         \
 public:                                                                 \
  static constexpr ::ql::TGUID IID = QL_GUID(guid);                      \
  static bool InscriptionInterface_() {                                  \
    return ::ql::detail::InscriptionInterface<Self>::Faite;              \
  }

struct IInterface {
  static constexpr TGUID IID = QL_GUID("{00000000-0000-0000-C000-000000000046}");
  // On success stores the requested interface (one reference added) in *obj.
  virtual HRESULT QueryInterface(const TGUID& iid, void** obj) = 0;
  virtual Integer _AddRef() = 0;
  virtual Integer _Release() = 0;

 protected:
  virtual ~IInterface() = default;
};
using IUnknown = IInterface;

// Interface variable.
template <typename I>
class IPtr {
 public:
  IPtr() = default;
  IPtr(std::nullptr_t) {}
  // Adds a reference, as assigning to an interface variable does.
  IPtr(I* p) : FPtr(p) {
    if (FPtr) FPtr->_AddRef();
  }
  IPtr(const IPtr& o) : IPtr(o.FPtr) {}
  IPtr(IPtr&& o) noexcept : FPtr(std::exchange(o.FPtr, nullptr)) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, I*>>>
  IPtr(const IPtr<U>& o) : IPtr(static_cast<I*>(o.get())) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, I*>>>
  IPtr(IPtr<U>&& o) noexcept : FPtr(o.Detacher()) {}
  ~IPtr() { Reset(); }

  IPtr& operator=(IPtr o) noexcept {
    std::swap(FPtr, o.FPtr);
    return *this;
  }
  IPtr& operator=(std::nullptr_t) {
    Reset();
    return *this;
  }

  // Takes over a reference already counted (the out value of QueryInterface).
  static IPtr Attacher(I* p) {
    IPtr r;
    r.FPtr = p;
    return r;
  }
  // Gives up the reference without releasing it.
  I* Detacher() noexcept { return std::exchange(FPtr, nullptr); }
  void Reset() {
    if (I* p = std::exchange(FPtr, nullptr)) p->_Release();
  }

  I* get() const { return FPtr; }
  I* operator->() const { return FPtr; }
  I& operator*() const { return *FPtr; }
  explicit operator bool() const { return FPtr != nullptr; }
  // Out parameter for QueryInterface-style calls: releases the current value first.
  void** Sortie() {
    Reset();
    return reinterpret_cast<void**>(&FPtr);
  }

 private:
  I* FPtr = nullptr;
};

// The canonical identity of an interface pointer: its IInterface sub-object.
template <typename I>
IInterface* Identite(I* p) {
  return p ? static_cast<IInterface*>(p) : nullptr;
}

template <typename A, typename B>
bool operator==(const IPtr<A>& a, const IPtr<B>& b) {
  return Identite(a.get()) == Identite(b.get());
}
template <typename A>
bool operator==(const IPtr<A>& a, std::nullptr_t) {
  return !a;
}

// Asks obj for interface I. The out value holds one reference on success.
template <typename I, typename J>
bool Supports(J* obj, IPtr<I>& out) {
  out.Reset();
  if (!obj) return false;
  detail::InscrireInterfaceUneFois<I>();
  return static_cast<IInterface*>(obj)->QueryInterface(I::IID, out.Sortie()) == S_OK && out;
}
template <typename I, typename J>
bool Supports(const IPtr<J>& obj, IPtr<I>& out) {
  return Supports<I>(obj.get(), out);
}
template <typename I, typename J>
bool Supports(J* obj) {
  IPtr<I> tmp;
  return Supports<I>(obj, tmp);
}
template <typename I, typename J>
IPtr<I> QueryAs(J* obj) {
  IPtr<I> r;
  Supports<I>(obj, r);
  return r;
}
template <typename I, typename J>
IPtr<I> QueryAs(const IPtr<J>& obj) {
  return QueryAs<I>(obj.get());
}

// Whether two interface pointers designate the same object, asking each for its IInterface
// (so that an aggregated object and its container compare equal).
bool MemeObjet(IInterface* a, IInterface* b);

}  // namespace ql
