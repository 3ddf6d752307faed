#include "foundation/serialization/BaseStringRepr.h"

namespace ql {

TClassStringReprDecl TStringReprDecl::ClassInfo() {
  // ToStringRepr is abstract here: a declaration class must supply it.
  static const TStringReprDeclInfo info{{"TStringReprDecl", TObject::ClassInfo(), nullptr},
                                        nullptr, &TStringReprDecl::FromStrinRepr};
  return &info;
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(PTypeInfo ATypeInfo, Integer ASize) {
  if (!ATypeInfo) return nullptr;
  if (const auto* a = ATypeInfo->Attribut<DefaultStringRepr>()) return a->FStringRepr_;
  return nullptr;
}

namespace BaseStringRepr {

TClassStringReprDecl GetStringReprType(PTypeInfo ATypeInfo, Integer ASize) {
  return TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize);
}

void Initialiser() { TInfosGlobalesStringRepr::CreerRegistre(); }

void Finaliser() { TInfosGlobalesStringRepr::LibererRegistre(); }

}  // namespace BaseStringRepr

}  // namespace ql
