#include "tables/tables/TableKel_AvisChefDEtablissement.h"

namespace ql {
using namespace OutilsTables;
using TAvis = TypeAvisChefDEtablissement;

TXiAvisChefDEtablissement_Base::TXiAvisChefDEtablissement_Base() {
  IndexLibelle = DeclarerIndex(true, {u"Libelle"});
  IndexOrdre = DeclarerIndex(false, {u"Ordre"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TAvis&)>(this, &TXiAvisChefDEtablissement_Base::FiltreOrigineCreation));
}

TypeModeIndexation TXiAvisChefDEtablissement::FiltreOrigineCreation(const TAvis& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, 5);
}

void TXiAvisChefDEtablissement::AjouterAvisInitial(Cardinal ANumero) {
  if (!ArticleExiste(ANumero)) return;
  TypeEnsembleCardinal avis = EtatPropre().AvisInitiaux;
  if (avis.Ajouter(ANumero)) ModifierEtat(&TypeEtatAvisChefDEtablissement::AvisInitiaux, avis);
}

Cardinal TXiAvisChefDEtablissement::ChercherParLibelle(const String& ALibelle) {
  return ChercherPar(IndexLibelle, &TAvis::Libelle, ALibelle);
}

}  // namespace ql
