// The serialisable object base and its instantiator, through which a reader re-creates an object
// from its class name.
//
// Virtual constructors and class operations. The original creates a serialisable object
// through its class reference (virtual constructor Create(AFlag)) and declares its metadata
// through a virtual class method. Here each serialisable class declares
// QL_OBJET_SERIALISABLE(TSelf, TParent) in place of QL_CLASS; this gives the class one static
// TInfoClasseSerialisable (its class reference, TClasseObjetSerialisable) holding:
// - the creation function, which calls the class's constructor taking the free-on-last-release
//   flag (inherit it with `using TParent::TParent;` or write one; a class whose constructor
//   decides otherwise ignores the flag). Abstract classes, and classes without such a
//   constructor, have none and instantiate to nil;
// - DeclarerMetaInfoClasse as seen from the class: a class that registers more facets declares
//   its own static DeclarerMetaInfoClasse(TClasseObjetSerialisable, IMetaInfoClasse*), calling
//   its parent's first. The `classe` argument is the class the operation was called on.
// The instantiators registered on the metadata keep that class reference.
#pragma once

#include <type_traits>

#include "foundation/core/Instanciateur.h"
#include "foundation/serialization/FSComplet.h"

namespace ql {

class TObjetSerialisable;
struct TInfoClasseSerialisable;
using TClasseObjetSerialisable = const TInfoClasseSerialisable*;

struct TInfoClasseSerialisable {
  TClass Classe = nullptr;
  TObjetSerialisable* (*FCreer)(bool liberationAutomatique) = nullptr;
  void (*FDeclarerMetaInfoClasse)(TClasseObjetSerialisable classe,
                                  IMetaInfoClasse* metaInfo) = nullptr;

  // The virtual constructor: nil for a class that cannot be instantiated.
  TObjetSerialisable* Creer(bool liberationAutomatique) const;
  void DeclarerMetaInfoClasse(IMetaInfoClasse* metaInfo) const {
    FDeclarerMetaInfoClasse(this, metaInfo);
  }
  // The class's metadata, declared on first use.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() const;
};

namespace detail {
template <typename T>
constexpr TObjetSerialisable* (*CreateurSerialisable())(bool) {
  if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, bool>) {
    return +[](bool liberationAutomatique) -> TObjetSerialisable* {
      return Construire<T>(liberationAutomatique);
    };
  } else {
    return nullptr;
  }
}
}  // namespace detail

#define QL_OBJET_SERIALISABLE(Self, Parent_)                                              \
  QL_CLASS(Self, Parent_)                                                                 \
                                                                                          \
 public:                                                                                  \
  static ::ql::TClasseObjetSerialisable ClasseSerialisable() {                            \
    static const ::ql::TInfoClasseSerialisable info{                                      \
        Self::ClassInfo(), ::ql::detail::CreateurSerialisable<Self>(),                    \
        &Self::DeclarerMetaInfoClasse};                                                   \
    return &info;                                                                         \
  }                                                                                       \
  ::ql::TClasseObjetSerialisable GetClasseSerialisable() const override {                 \
    return Self::ClasseSerialisable();                                                    \
  }                                                                                       \
                                                                                          \
 private:

class TObjetSerialisable : public TObjetInterfacable,
                           public virtual IFSComplet,
                           public virtual IAvecMetaInfoClasse {
  QL_CLASS(TObjetSerialisable, TObjetInterfacable)

 public:
  explicit TObjetSerialisable(bool liberationAutomatique)
      : TObjetInterfacable(liberationAutomatique) {}

  static TClasseObjetSerialisable ClasseSerialisable();
  virtual TClasseObjetSerialisable GetClasseSerialisable() const { return ClasseSerialisable(); }

  // The content: nothing here; descendants write and read theirs.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override {}
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override {}

  // Attaches two instantiators of `classe` to its metadata, under IInstanciateur and
  // IInstanciateurObjetSerialisable.
  static void DeclarerMetaInfoClasse(TClasseObjetSerialisable classe, IMetaInfoClasse* metaInfo);
  // The class's metadata from the registry; declared first when it offers no IInstanciateur
  // yet, so that every serialisable class is declared on first use.
  static IPtr<IMetaInfoClasse> GetMetaInfoClasse(TClasseObjetSerialisable classe);
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // The Boolean False that many descendants put in front of their content (one 0x00 byte in
  // the binary form), and its reading, which discards it.
  static void EcrireMarqueur(IFormatter* formateur);
  static void LireMarqueur(IFormatter* formateur);
};

struct IInstanciateurObjetSerialisable : virtual IInterface {
  QL_INTERFACE(IInstanciateurObjetSerialisable, "{A664AAF8-770B-407F-A93F-BDA33DEF5137}")
  virtual TObjetSerialisable* Instancier(bool liberationAutomatique) = 0;
};

class TInstanciateurObjetSerialisable : public TCustomInstanciateur,
                                        public virtual IInstanciateurObjetSerialisable {
  QL_CLASS(TInstanciateurObjetSerialisable, TCustomInstanciateur)

 public:
  explicit TInstanciateurObjetSerialisable(TClasseObjetSerialisable classe);

  // A new instance through the class's virtual constructor, not freeing itself.
  TObject* Instancier() override;
  TObjetSerialisable* Instancier(bool liberationAutomatique) override;

  TClasseObjetSerialisable GetClasseSerialisable() const { return FClasseSerialisable; }

 private:
  TClasseObjetSerialisable FClasseSerialisable;
};

}  // namespace ql
