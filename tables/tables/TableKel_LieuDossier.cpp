#include "tables/tables/TableKel_LieuDossier.h"

namespace ql {
using namespace OutilsTables;

TXiLieuDossier_Base::TXiLieuDossier_Base() {
  IndexGenreNom = DeclarerIndex(true, {u"GenreLieu", u"Nom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TypeLieuDossier&)>(this, &TXiLieuDossier_Base::FiltreOrigineCreation));
}

void TXiLieuDossier::InitialiserArticle(TypeLieuDossier& AContenu) {
  TXiLieuDossier_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationLieuDossier::OCLD_Utilisateur;
}

TypeModeIndexation TXiLieuDossier::FiltreOrigineCreation(const TypeLieuDossier& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 9);
}

}  // namespace ql
