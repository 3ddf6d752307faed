// Serialisation formats: which part of an object a formatter writes or reads.
//
// Formats are used as classes, never as instances. A format class is represented by one static
// TInfoFormatSerialisation (its class reference, TClasseFormatSerialisation) holding its class
// information and its two class operations. Each operation receives the format class it was
// called on, as the original's class methods receive Self, so that a format that falls back on
// its parent's operation still hands its own class down to the objects.
//
// A format class derives from TCustomFormatSerialisation (or a descendant), declares
// QL_FORMAT_SERIALISATION(TSelf, TParent) and, where it differs from its parent, the static
//   static void Serialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* f);
//   static void Deserialiser(TClasseFormatSerialisation self, IInterface* objet, IFormatter* f);
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct IFormatter;
struct TInfoFormatSerialisation;
using TClasseFormatSerialisation = const TInfoFormatSerialisation*;

struct TInfoFormatSerialisation {
  using Operation = void (*)(TClasseFormatSerialisation self, IInterface* objet,
                             IFormatter* formateur);
  TClass Classe = nullptr;
  Operation FSerialiser = nullptr;
  Operation FDeserialiser = nullptr;

  void Serialiser(IInterface* objet, IFormatter* formateur) const {
    FSerialiser(this, objet, formateur);
  }
  void Deserialiser(IInterface* objet, IFormatter* formateur) const {
    FDeserialiser(this, objet, formateur);
  }
  // Through the object's IInterface; an object without one is skipped.
  void SerialiserObjet(TObject* objet, IFormatter* formateur) const;
  void DeserialiserObjet(TObject* objet, IFormatter* formateur) const;
};

// The abstract base of the formats; it has no class operations of its own.
class TCustomFormatSerialisation : public TObjetInterfacable {
  QL_CLASS(TCustomFormatSerialisation, TObjetInterfacable)

 public:
  TCustomFormatSerialisation() = delete;
};

// Declares a format class: its class information and its class reference Format().
#define QL_FORMAT_SERIALISATION(Self, Parent_)                                           \
  QL_CLASS(Self, Parent_)                                                                \
                                                                                         \
 public:                                                                                 \
  static ::ql::TClasseFormatSerialisation Format() {                                     \
    static const ::ql::TInfoFormatSerialisation info{Self::ClassInfo(), &Self::Serialiser, \
                                                     &Self::Deserialiser};               \
    return &info;                                                                        \
  }                                                                                      \
                                                                                         \
 private:

}  // namespace ql
