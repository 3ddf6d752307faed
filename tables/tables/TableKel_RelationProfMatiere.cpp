#include "tables/tables/TableKel_RelationProfMatiere.h"

#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  IndexProf = DeclarerIndex(false, {u"NumeroProf", u"!MatierePrincipale", u"NumeroMatiere"});
  IndexMatiereProf = DeclarerIndex(true, {u"NumeroMatiere", u"NumeroProf"});
}

void TXiRelationProfMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationProfMatiere>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroProf", FProfesseurs, false);
}

void TXiRelationProfMatiere_Base::ApresChargement() {
  TXiClientServeur<TypeRelationProfMatiere>::ApresChargement();
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) InterdireValeur(u"NumeroMatiere", vide);
  if (const Cardinal vide = FProfesseurs->NumeroProfesseurVide()) InterdireValeur(u"NumeroProf", vide);
}

std::vector<Cardinal> TXiRelationProfMatiere::ListeParProf(Cardinal AProf) {
  return ListePar(IndexProf, &TypeRelationProfMatiere::NumeroProf, AProf);
}
std::vector<Cardinal> TXiRelationProfMatiere::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereProf, &TypeRelationProfMatiere::NumeroMatiere, AMatiere);
}
Cardinal TXiRelationProfMatiere::LireParMatiereProf(Cardinal AProf, Cardinal AMatiere) {
  return ChercherPar(IndexMatiereProf, &TypeRelationProfMatiere::NumeroMatiere, AMatiere,
                     &TypeRelationProfMatiere::NumeroProf, AProf);
}

}  // namespace ql
