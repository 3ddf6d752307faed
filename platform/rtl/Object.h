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
template <typename T>
using Possede = std::unique_ptr<T, LibererObjet>;

template <typename T, typename... A>
Possede<T> CreerPossede(A&&... args) {
  return Possede<T>(Construire<T>(static_cast<A&&>(args)...));
}

template <typename T>
bool EstDeClasse(const TObject* o) {
  return o && o->InheritsFrom(T::ClassInfo());
}

}  // namespace ql
