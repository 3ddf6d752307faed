// The standard serialisers and the registry that gives every type its serialiser: entries put in
// at start-up, else the type's DefaultSerializer attribute, else a rule by kind and size.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/serialization/SingletonInfos.h"

namespace ql {

// Each writes the value at AContenu (AMode false) or reads it there (AMode true) with the
// formatter operation of its type, and answers the formatter's result.
class TBaseSerialiseur : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TBaseSerialiseur, TClasseNonInstanciable)

 public:
  static Integer SerialiserBool(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserChar(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserShortInt(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserSmallInt(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserLongInt(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserInt64(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserInteger(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserByte(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserWord(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserLongWord(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserCardinal(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserSingle(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserDouble(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserExtended(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserReal(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserTDateTime(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  // The string is emptied before it is read.
  static Integer SerialiserString(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  // A ShortString (length byte then 255 ANSI characters), travelling as a string; read back cut
  // to 255 characters.
  static Integer SerialiserShortString(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserTClass(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
  static Integer SerialiserGUID(Boolean AMode, void* AContenu, IFormatterTypesSimples& AFormatter);
};

// Base of the serialiser declarations named by DefaultSerializer. A descendant declares
// QL_SERIALIZER_DECL(Self, Parent) and a static GetSerialiseur().
class TSerializerDecl : public TBaseSerialiseur {
 public:
  static TClassSerializerDecl ClassInfo();
};

#define QL_SERIALIZER_DECL(Self, Parent_)                                                  \
 public:                                                                                   \
  static ::ql::TClassSerializerDecl ClassInfo() {                                          \
    static const ::ql::TSerializerDeclInfo info{{#Self, Parent_::ClassInfo(), nullptr},    \
                                                &Self::GetSerialiseur};                    \
    return &info;                                                                          \
  }                                                                                        \
                                                                                           \
 private:

class TInfosGlobalesSerialiseurs
    : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs> {
 public:
  static TSerialiseur_ CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
};

namespace BaseSerializer {
TSerialiseur_ GetSerialiseurType(PTypeInfo ATypeInfo, Integer ASize);
// Start-up: creates the registry with the serialisers of the base types.
void Initialiser();
void Finaliser();
}  // namespace BaseSerializer

}  // namespace ql
