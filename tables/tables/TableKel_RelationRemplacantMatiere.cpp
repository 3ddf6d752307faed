#include "tables/tables/TableKel_RelationRemplacantMatiere.h"

#include "tables/tables/TableKel_Matiere.h"
#include "tables/tables/TableKel_Professeur.h"

namespace ql {
using namespace OutilsTables;
using TRRM = TypeRelationRemplacantMatiere;

TXiRelationRemplacantMatiere_Base::TXiRelationRemplacantMatiere_Base(TXiMatiere* AMatieres, TXiProfesseur* AProfesseurs)
    : FMatieres(AMatieres), FProfesseurs(AProfesseurs) {
  IndexRemplacantMatiere = DeclarerIndex(true, {u"NumeroRemplacant", u"NumeroMatiere"});
  IndexMatiereRemplacant = DeclarerIndex(false, {u"NumeroMatiere", u"NumeroRemplacant"});
}

void TXiRelationRemplacantMatiere_Base::DeclarerReferences() {
  TXiClientServeur<TRRM>::DeclarerReferences();
  DeclarerReference(u"NumeroMatiere", FMatieres, false);
  DeclarerReference(u"NumeroRemplacant", FProfesseurs, false);
}

void TXiRelationRemplacantMatiere_Base::ApresChargement() {
  TXiClientServeur<TRRM>::ApresChargement();
  if (const Cardinal vide = FMatieres->NumeroMatiereVide()) InterdireValeur(u"NumeroMatiere", vide);
  if (const Cardinal vide = FProfesseurs->NumeroProfesseurVide()) InterdireValeur(u"NumeroRemplacant", vide);
}

Cardinal TXiRelationRemplacantMatiere::ChercherParRemplacantMatiere(Cardinal ARemplacant, Cardinal AMatiere) {
  return ChercherPar(IndexRemplacantMatiere, &TRRM::NumeroRemplacant, ARemplacant, &TRRM::NumeroMatiere, AMatiere);
}

std::vector<Cardinal> TXiRelationRemplacantMatiere::ListeParRemplacant(Cardinal ARemplacant) {
  return ListePar(IndexRemplacantMatiere, &TRRM::NumeroRemplacant, ARemplacant);
}

std::vector<Cardinal> TXiRelationRemplacantMatiere::ListeParMatiere(Cardinal AMatiere) {
  return ListePar(IndexMatiereRemplacant, &TRRM::NumeroMatiere, AMatiere);
}

}  // namespace ql
