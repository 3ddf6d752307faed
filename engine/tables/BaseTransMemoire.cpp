#include "engine/tables/BaseTransMemoire.h"

#include "platform/rtl/Exception.h"

namespace ql {

namespace BaseTransMemoire {
namespace {
TFabriqueTransaction& Fabrique() {
  static TFabriqueTransaction fabrique = nullptr;
  return fabrique;
}
}  // namespace
void DefinirFabriqueTransaction(TFabriqueTransaction fabrique) { Fabrique() = fabrique; }
TFabriqueTransaction FabriqueTransaction() { return Fabrique(); }
}  // namespace BaseTransMemoire

TBaseTransMemoire::TBaseTransMemoire(TBaseXi* tables)
    : TObjetInterfacable(false), FBaseXi(tables) {}

IPtr<ITransactionBase> TBaseTransMemoire::OuvrirTransaction(bool locale) {
  const auto fabrique = BaseTransMemoire::FabriqueTransaction();
  if (!fabrique) throw Exception(u"Aucune fabrique de transactions en mémoire");
  return fabrique(*this, locale, FBaseXi);
}

bool TBaseTransMemoire::ExecutionLocale() {
  return FTransactionCourante && FTransactionCourante->EstLocale();
}

}  // namespace ql
