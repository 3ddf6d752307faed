#include "tables/tables/TableKel_ActeurDossier.h"

namespace ql {
using namespace OutilsTables;

TXiActeurDossier_Base::TXiActeurDossier_Base() {
  IndexNom = DeclarerIndex(true, {u"Nom"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TypeActeurDossier&)>(this, &TXiActeurDossier_Base::FiltreOrigineCreation));
}

void TXiActeurDossier::InitialiserArticle(TypeActeurDossier& AContenu) {
  TXiActeurDossier_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationActeurDossier::OCAD_Utilisateur;
}

TypeModeIndexation TXiActeurDossier::FiltreOrigineCreation(const TypeActeurDossier& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 3);
}

Cardinal TXiActeurDossier::ChercherParNom(const String& ANom) {
  return ChercherPar(IndexNom, &TypeActeurDossier::Nom, ANom);
}

}  // namespace ql
