// Text forms of values: the declaration classes named by DefaultStringRepr and the registry
// that gives a type its text form (its attribute, else none).
#pragma once

#include "foundation/serialization/AttributsRTTI.h"
#include "foundation/serialization/SingletonInfos.h"

namespace ql {

// Base of the text-form declarations. A descendant declares QL_STRINGREPR_DECL(Self, Parent),
// a static ToStringRepr(const void*) returning String and, when it reads texts back, a static
// FromStrinRepr(void*, const String&).
class TStringReprDecl : public TObject {
 public:
  TStringReprDecl() = delete;
  static TClassStringReprDecl ClassInfo();
  // Reading a text back is not supported by default: false, the value untouched.
  static Boolean FromStrinRepr(void* AContenu, const String& ARepr) { return false; }
};

#define QL_STRINGREPR_DECL(Self, Parent_)                                                    \
 public:                                                                                     \
  static ::ql::TClassStringReprDecl ClassInfo() {                                            \
    static const ::ql::TStringReprDeclInfo info{{#Self, Parent_::ClassInfo(), nullptr},      \
                                                &Self::ToStringRepr, &Self::FromStrinRepr};  \
    return &info;                                                                            \
  }                                                                                          \
                                                                                             \
 private:

class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr> {
 public:
  static TClassStringReprDecl CalculerInfo(PTypeInfo ATypeInfo, Integer ASize);
};

namespace BaseStringRepr {
TClassStringReprDecl GetStringReprType(PTypeInfo ATypeInfo, Integer ASize);
// Start-up: creates the registry, empty.
void Initialiser();
void Finaliser();
}  // namespace BaseStringRepr

}  // namespace ql
