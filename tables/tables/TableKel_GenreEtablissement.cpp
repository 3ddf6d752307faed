#include "tables/tables/TableKel_GenreEtablissement.h"

namespace ql {
using namespace OutilsTables;

TXiGenreEtablissement_Base::TXiGenreEtablissement_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TypeGenreEtablissement&)>(this, &TXiGenreEtablissement_Base::FiltreOrigineCreation));
}

void TXiGenreEtablissement::InitialiserArticle(TypeGenreEtablissement& AContenu) {
  TXiGenreEtablissement_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur;
}

TypeModeIndexation TXiGenreEtablissement::FiltreOrigineCreation(const TypeGenreEtablissement& AContenu) {
  return AContenu.OrigineCreation != TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur ? TypeModeIndexation::modeUnique
                                                         : TypeModeIndexation::modeNonIndexe;
}

bool TXiGenreEtablissement::EstPredefini(Cardinal ANumero) const {
  const Byte origine = Byte(Champ(*this, ANumero, &TypeGenreEtablissement::OrigineCreation));
  return origine >= 1 && origine <= 3;
}

Cardinal TXiGenreEtablissement::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TypeGenreEtablissement::Libelle, ALibelle);
}

Cardinal TXiGenreEtablissement::ChercherParOrigineCreation(TypeOrigineCreationGenreEtablissement AOrigine) {
  return ChercherPar(IndexOrigine, &TypeGenreEtablissement::OrigineCreation, AOrigine);
}

}  // namespace ql
