#include "tables/tables/TableKel_Grade.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiGrade_Base::TXiGrade_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeGrade&)>(this, &TXiGrade_Base::FiltreOrigineCreation));
}

void TXiGrade::InitialiserArticle(TypeGrade& AContenu) {
  TXiGrade_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationGrade::OCG_Utilisateur;
}

TypeModeIndexation TXiGrade::FiltreOrigineCreation(const TypeGrade& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 3);
}

Cardinal TXiGrade::ChercherParLibelle(const String& ALibelle) { return ChercherPar(IndexLibelle, &TypeGrade::Libelle, ALibelle); }

Cardinal TXiGrade::ChercherParOrigineCreation(TypeOrigineCreationGrade AOrigine) {
  return ChercherPar(IndexOrigine, &TypeGrade::OrigineCreation, AOrigine);
}

bool TXiGrade::EstGradePredefini(Cardinal ANumero) const {
  return EstOriginePredefinie(*this, ANumero, &TypeGrade::OrigineCreation, 3);
}

}  // namespace ql
