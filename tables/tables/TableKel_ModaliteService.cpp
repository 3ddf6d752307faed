#include "tables/tables/TableKel_ModaliteService.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiModaliteService_Base::TXiModaliteService_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeModaliteService&)>(this, &TXiModaliteService_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiModaliteService::FiltreOrigineCreation(const TypeModaliteService& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 3);
}

bool TXiModaliteService::EstModalitePredefinie(Cardinal ANumero) const { return EstOriginePredefinie(*this, ANumero, &TypeModaliteService::OrigineCreation, 3); }

Cardinal TXiModaliteService::ChercherParLibelle(const String& ALibelle) { return ChercherPar(IndexLibelle, &TypeModaliteService::Libelle, ALibelle); }

Cardinal TXiModaliteService::ChercherParOrigineCreation(TypeOrigineCreationModaliteService AOrigine) {
  return ChercherPar(IndexOrigine, &TypeModaliteService::OrigineCreation, AOrigine);
}

}  // namespace ql
