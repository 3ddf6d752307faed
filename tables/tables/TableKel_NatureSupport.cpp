#include "tables/tables/TableKel_NatureSupport.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiNatureSupport_Base::TXiNatureSupport_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeNatureSupport&)>(this, &TXiNatureSupport_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiNatureSupport::FiltreOrigineCreation(const TypeNatureSupport& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 4);
}

bool TXiNatureSupport::EstNaturePredefinie(Cardinal ANumero) const { return EstOriginePredefinie(*this, ANumero, &TypeNatureSupport::OrigineCreation, 4); }

Cardinal TXiNatureSupport::ChercherParOrigineCreation(TypeOrigineCreationNatureSupport AOrigine) {
  return ChercherPar(IndexOrigine, &TypeNatureSupport::OrigineCreation, AOrigine);
}

}  // namespace ql
