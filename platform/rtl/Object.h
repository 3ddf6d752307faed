// The root object and class references.
//
// A class reference of the original (a value naming a class, with a virtual constructor and
// class-level operations) is a pointer to the class's single TClassInfo. Class names are data:
// the exact original name, never typeid().name().
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/rtl/String.h"

namespace ql {

class TObject;
struct TClassInfo;
using TClass = const TClassInfo*;

struct TClassInfo {
  std::string_view Nom;          // exact class name of the original, e.g. "TObjetInterfacable"
  TClass Parent = nullptr;       // nullptr only for TObject
  TObject* (*Fabrique)() = nullptr;  // default construction, when the class has one

  String ClassName() const;
  bool InheritsFrom(TClass other) const;
};

// Declares a class's class information. Place inside the class body:
//   class TFoo : public TBar { QL_CLASS(TFoo, TBar) ... };
// The class then answers ClassInfo() (static) and ClassType() (virtual).
#define QL_CLASS(Self, Parent_)                                                        \
 public:                                                                               \
  static ::ql::TClass ClassInfo() {                                                    \
    static const ::ql::TClassInfo info{#Self, Parent_::ClassInfo(),                    \
                                       ::ql::detail::FabriqueDe<Self>()};             \
    return &info;                                                                      \
  }                                                                                    \
  ::ql::TClass ClassType() const override { return Self::ClassInfo(); }                \
                                                                                       \
 private:

// Class information for classes without instances (class-level operations only).
#define QL_CLASSE_STATIQUE(Self, Parent_)                                              \
 public:                                                                               \
  static ::ql::TClass ClassInfo() {                                                    \
    static const ::ql::TClassInfo info{#Self, Parent_::ClassInfo(), nullptr};          \
    return &info;                                                                      \
  }                                                                                    \
                                                                                       \
 private:

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClass ClassInfo();
  virtual TClass ClassType() const { return ClassInfo(); }
  String ClassName() const { return ClassType()->ClassName(); }
  bool InheritsFrom(TClass c) const { return ClassType()->InheritsFrom(c); }

  // Called by Construire once the most-derived constructor has returned.
  virtual void AfterConstruction() {}
  // Called by Free before the destructor runs.
  virtual void BeforeDestruction() {}
  // Whether Free may release the memory once the destructor has run.
  virtual bool PeutLibererMemoire() const { return true; }

  // The one destruction entry point: BeforeDestruction, destructor, memory.
  // Safe on nullptr, as the original's Free.
  static void Free(TObject* o);
};

namespace detail {
template <typename T>
constexpr TObject* (*FabriqueDe())() {
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    return +[]() -> TObject* {
      T* o = new T();
      o->AfterConstruction();
      return o;
    };
  } else {
    return nullptr;
  }
}
}  // namespace detail

// Builds an object and completes its construction (AfterConstruction) once the
// most-derived constructor has returned.
template <typename T, typename... A>
T* Construire(A&&... args) {
  T* o = new T(static_cast<A&&>(args)...);
  o->AfterConstruction();
  return o;
}

// Owning pointer of a plain object: destruction goes through TObject::Free.
struct LibererObjet {
  void operator()(TObject* o) const { TObject::Free(o); }
};

// The owner of one object, with std::unique_ptr's interface. A class of its own rather than
// std::unique_ptr<T, LibererObjet>: every owned class would instantiate unique_ptr's tuple-based
// storage and its constraints, a large share of each unit's compile time.
template <typename T>
class Possede {
 public:
  using element_type = T;
  using pointer = T*;
  using deleter_type = LibererObjet;

  constexpr Possede() noexcept = default;
  constexpr Possede(std::nullptr_t) noexcept {}
  explicit Possede(T* p) noexcept : FObjet(p) {}
  Possede(Possede&& o) noexcept : FObjet(o.release()) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Possede(Possede<U>&& o) noexcept : FObjet(o.release()) {}
  Possede(const Possede&) = delete;
  Possede& operator=(const Possede&) = delete;
  ~Possede() {
    if (FObjet) LibererObjet{}(FObjet);
  }

  Possede& operator=(Possede&& o) noexcept {
    reset(o.release());
    return *this;
  }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Possede& operator=(Possede<U>&& o) noexcept {
    reset(o.release());
    return *this;
  }
  Possede& operator=(std::nullptr_t) noexcept {
    reset();
    return *this;
  }

  T* get() const noexcept { return FObjet; }
  T* operator->() const noexcept { return FObjet; }
  T& operator*() const noexcept { return *FObjet; }
  explicit operator bool() const noexcept { return FObjet != nullptr; }
  LibererObjet get_deleter() const noexcept { return {}; }

  T* release() noexcept {
    T* p = FObjet;
    FObjet = nullptr;
    return p;
  }
  // The new object is in place before the old one is freed, as with std::unique_ptr.
  void reset(T* p = nullptr) noexcept {
    T* ancien = FObjet;
    FObjet = p;
    if (ancien) LibererObjet{}(ancien);
  }
  void swap(Possede& o) noexcept {
    T* p = FObjet;
    FObjet = o.FObjet;
    o.FObjet = p;
  }

  friend bool operator==(const Possede& a, std::nullptr_t) noexcept { return !a.FObjet; }
  template <typename U>
  friend bool operator==(const Possede& a, const Possede<U>& b) noexcept {
    return a.get() == b.get();
  }

 private:
  T* FObjet = nullptr;
};

template <typename T, typename... A>
Possede<T> CreerPossede(A&&... args) {
  return Possede<T>(Construire<T>(static_cast<A&&>(args)...));
}

template <typename T>
bool EstDeClasse(const TObject* o) {
  return o && o->InheritsFrom(T::ClassInfo());
}

}  // namespace ql
