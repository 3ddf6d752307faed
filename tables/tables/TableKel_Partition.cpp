#include "tables/tables/TableKel_Partition.h"

#include "tables/tables/TableKel_Classe.h"

namespace ql {
using namespace OutilsTables;

TXiPartition_Base::TXiPartition_Base(TXiClasse* AClasses) : FClasses(AClasses) {
  IndexClasseNom = DeclarerIndex(true, {u"NumeroClasse", u"Nom"});
  IndexGenerationAutomatique = DeclarerIndex(false, {u"GenerationAutomatique"});
}

void TXiPartition_Base::DeclarerReferences() {
  TXiClientServeur<TypePartition>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
}

void TXiPartition_Base::ApresChargement() {
  TXiClientServeur<TypePartition>::ApresChargement();
  const Cardinal vide = FClasses->NumeroClasseVide();
  if (vide != 0) InterdireValeur(u"NumeroClasse", vide);
}

void TXiPartition::InitialiserArticle(TypePartition& AContenu) {
  TXiPartition_Base::InitialiserArticle(AContenu);
  AContenu.NumeroClasse = FClasses->NumeroClasseVide();
  AContenu.GenerationAutomatique = TypeGenreGenerationAutomatiquePartie::GAPAucun;
  AContenu.Gaev = false;
}

std::vector<Cardinal> TXiPartition::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseNom, &TypePartition::NumeroClasse, AClasse);
}

}  // namespace ql
