#include "tables/TableKel_GenreEtablissement.h"

namespace ql {
using namespace OutilsTables;
using G = TypeGenreEtablissement;
using O = TypeOrigineCreationGenreEtablissement;

TXiGenreEtablissement_Base::TXiGenreEtablissement_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const G&)>(this, &TXiGenreEtablissement_Base::FiltreOrigineCreation));
}

void TXiGenreEtablissement::InitialiserArticle(G& AContenu) {
  TXiGenreEtablissement_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = O::OCGE_Utilisateur;
}

TypeModeIndexation TXiGenreEtablissement::FiltreOrigineCreation(const G& AContenu) {
  return AContenu.OrigineCreation != O::OCGE_Utilisateur ? TypeModeIndexation::modeUnique
                                                         : TypeModeIndexation::modeNonIndexe;
}

bool TXiGenreEtablissement::EstPredefini(Cardinal ANumero) const {
  const Byte origine = Byte(Champ(*this, ANumero, &G::OrigineCreation));
  return origine >= 1 && origine <= 3;
}

Cardinal TXiGenreEtablissement::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &G::Libelle, ALibelle);
}

Cardinal TXiGenreEtablissement::ChercherParOrigineCreation(O AOrigine) {
  return ChercherPar(IndexOrigine, &G::OrigineCreation, AOrigine);
}

}  // namespace ql
