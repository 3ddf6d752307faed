#include "tables/tables/TableKel_ModaliteAffectation.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiModaliteAffectation_Base::TXiModaliteAffectation_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeModaliteAffectation&)>(this, &TXiModaliteAffectation_Base::FiltreOrigineCreation));
}

void TXiModaliteAffectation::InitialiserArticle(TypeModaliteAffectation& AContenu) {
  TXiModaliteAffectation_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationModaliteAffectation::OCMA_Utilisateur;
}

TypeModeIndexation TXiModaliteAffectation::FiltreOrigineCreation(const TypeModaliteAffectation& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 2);
}

bool TXiModaliteAffectation::EstModalitePredefinie(Cardinal ANumero) const { return EstOriginePredefinie(*this, ANumero, &TypeModaliteAffectation::OrigineCreation, 2); }

Cardinal TXiModaliteAffectation::ChercherParLibelle(const String& ALibelle) { return ChercherPar(IndexLibelle, &TypeModaliteAffectation::Libelle, ALibelle); }

Cardinal TXiModaliteAffectation::ChercherParOrigineCreation(TypeOrigineCreationModaliteAffectation AOrigine) {
  return ChercherPar(IndexOrigine, &TypeModaliteAffectation::OrigineCreation, AOrigine);
}

}  // namespace ql
