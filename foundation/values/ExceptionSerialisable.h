// Exceptions that can be written through a formatter and raised again elsewhere.
//
// An exception object is not reference-counted: its lifetime is that of the exception, and its
// interfaces only let the serialisation layer reach it. A reader re-creates one from its class
// name with LireObjet (the reader owns the object), then raises it with Lever().
//
// Virtual constructors and class operations. Each serialisable exception class declares
// QL_EXCEPTION_SERIALISABLE(ESelf, EParent) in place of QL_EXCEPTION. This gives the class its
// class reference TClasseExceptionSerialisable, holding the creation function (the class's
// default constructor, the original's virtual constructor called with an empty argument) and
// DeclarerInstanciateur as seen from the class: a class that needs another instantiator declares
// its own static DeclarerInstanciateur(TClasseExceptionSerialisable, IMetaInfoClasse*).
#pragma once

#include <type_traits>

#include "foundation/core/Instanciateur.h"
#include "foundation/serialization/FSComplet.h"
#include "platform/rtl/Exception.h"

namespace ql {

class EExceptionSerialisable;
struct TInfoClasseExceptionSerialisable;
using TClasseExceptionSerialisable = const TInfoClasseExceptionSerialisable*;

struct TInfoClasseExceptionSerialisable {
  TClass Classe = nullptr;
  EExceptionSerialisable* (*FCreer)() = nullptr;
  void (*FDeclarerInstanciateur)(TClasseExceptionSerialisable classe,
                                 IMetaInfoClasse* metaInfo) = nullptr;

  // The virtual constructor with an empty argument; nil for a class that has none.
  EExceptionSerialisable* Creer() const { return FCreer ? FCreer() : nullptr; }
  void DeclarerInstanciateur(IMetaInfoClasse* metaInfo) const {
    FDeclarerInstanciateur(this, metaInfo);
  }
  // Attaches the class's instantiator to its metadata unless one is there already.
  void DeclarerMetaInfoClasse() const;
  // The class's metadata, declared on first use.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() const;
};

namespace detail {
template <typename E>
constexpr EExceptionSerialisable* (*CreateurException())() {
  if constexpr (!std::is_abstract_v<E> && std::is_default_constructible_v<E>) {
    return +[]() -> EExceptionSerialisable* { return Construire<E>(); };
  } else {
    return nullptr;
  }
}
}  // namespace detail

#define QL_EXCEPTION_SERIALISABLE(Self, Parent_)                                           \
  QL_EXCEPTION(Self, Parent_)                                                              \
                                                                                           \
 public:                                                                                   \
  static ::ql::TClasseExceptionSerialisable ClasseSerialisable() {                         \
    static const ::ql::TInfoClasseExceptionSerialisable info{                              \
        Self::ClassInfo(), ::ql::detail::CreateurException<Self>(),                        \
        &Self::DeclarerInstanciateur};                                                     \
    return &info;                                                                          \
  }                                                                                        \
  ::ql::TClasseExceptionSerialisable GetClasseSerialisable() const override {              \
    return Self::ClasseSerialisable();                                                     \
  }                                                                                        \
                                                                                           \
 private:

class EExceptionSerialisable : public Exception,
                               public virtual IFSComplet,
                               public virtual IAvecMetaInfoClasse {
  QL_EXCEPTION(EExceptionSerialisable, Exception)

 public:
  EExceptionSerialisable() = default;

  static TClasseExceptionSerialisable ClasseSerialisable();
  virtual TClasseExceptionSerialisable GetClasseSerialisable() const {
    return ClasseSerialisable();
  }

  // Not counted: an exception lives as long as the exception does.
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }

  // The message as a string.
  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

  // Extends the class's metadata under IInstanciateur with a TInstanciateurExceptionSerialisable.
  static void DeclarerInstanciateur(TClasseExceptionSerialisable classe, IMetaInfoClasse* metaInfo);
  // Gets the class's metadata and declares its instantiator when it has none yet.
  static void DeclarerMetaInfoClasse(TClasseExceptionSerialisable classe) {
    classe->DeclarerMetaInfoClasse();
  }
  // The metadata of the exception's class, declared on first use so that any serialisable
  // exception written can be read back.
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
};

// Creates an exception of its class, empty, for the reader to fill.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
  QL_CLASS(TInstanciateurExceptionSerialisable, TCustomInstanciateur)

 public:
  explicit TInstanciateurExceptionSerialisable(TClasseExceptionSerialisable classe);

  // The caller owns the new exception.
  TObject* Instancier() override;

 private:
  TClasseExceptionSerialisable FClasseException;
};

namespace ExceptionSerialisable {
// Start-up: declares the metadata of EExceptionSerialisable.
void Initialiser();
}  // namespace ExceptionSerialisable

}  // namespace ql
