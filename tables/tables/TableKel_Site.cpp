#include "tables/tables/TableKel_Site.h"

namespace ql {
using namespace OutilsTables;

TXiSite_Base::TXiSite_Base() {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"}, Delegate<TypeModeIndexation(const TypeSite&)>(this, &TXiSite_Base::FiltreOrigineCreation));
}

void TXiSite::InitialiserArticle(TypeSite& AContenu) {
  TXiSite_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationSite::OCS_Utilisateur;
}

TypeModeIndexation TXiSite::FiltreOrigineCreation(const TypeSite& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(TypeOrigineCreationSite::OCS_Pre_Principal));
}

Cardinal TXiSite::ChercherParOrigineCreation(TypeOrigineCreationSite AOrigine) {
  return ChercherPar(IndexOrigine, &TypeSite::OrigineCreation, AOrigine);
}

}  // namespace ql
