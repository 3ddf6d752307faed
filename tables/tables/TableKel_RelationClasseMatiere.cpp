#include "tables/tables/TableKel_RelationClasseMatiere.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Matiere.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationClasseMatiere_Base::TXiRelationClasseMatiere_Base(TXiClasse* AClasses, TXiMatiere* AMatieres)
    : FClasses(AClasses), FMatieres(AMatieres) {
  IndexClasseMatiere = DeclarerIndex(true, {u"NumeroClasse", u"NumeroMatiere"});
  IndexMatiereClasse = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroClasse"});
}

void TXiRelationClasseMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClasseMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
}

void TXiRelationClasseMatiere_Base::ApresChargement() {
  TXiClientServeur<TypeRelationClasseMatiere>::ApresChargement();
  if (const Cardinal vide = FClasses->NumeroClasseVide()) InterdireValeur(u"NumeroClasse", vide);
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) InterdireValeur(u"NumeroMatiere", vide);
}

void TXiRelationClasseMatiere::InitialiserArticle(TypeRelationClasseMatiere& AContenu) {
  TXiRelationClasseMatiere_Base::InitialiserArticle(AContenu);
  AContenu.Poids = 1;
}

std::vector<Cardinal> TXiRelationClasseMatiere::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseMatiere, &TypeRelationClasseMatiere::NumeroClasse, AClasse);
}
std::vector<Cardinal> TXiRelationClasseMatiere::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereClasse, &TypeRelationClasseMatiere::NumeroMatiere, AMatiere);
}
Cardinal TXiRelationClasseMatiere::LireParClasseMatiere(Cardinal AClasse, Cardinal AMatiere) {
  return ChercherPar(IndexClasseMatiere, &TypeRelationClasseMatiere::NumeroClasse, AClasse,
                     &TypeRelationClasseMatiere::NumeroMatiere, AMatiere);
}

}  // namespace ql
