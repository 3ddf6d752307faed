#include "tables/TableKel_ContraintesClasse.h"

#include "tables/ParametresKel_Grille.h"

namespace ql {

void TXiContraintesClasse::InitialiserArticle(TypeContraintesClasse& AContenu) {
  TXiContraintesClasse_Base::InitialiserArticle(AContenu);
  AContenu.MaxMatinsTravailles = 8;
  AContenu.MaxApresMidisTravailles = 8;
  AContenu.NombreHeuresEcourteesAuPlusTot = FParametresGrille->PlacesParSequence();
  AContenu.NombreHeuresEcourteesAuPlusTard = FParametresGrille->PlacesParSequence();
  AContenu.JoursConcernesDemiPension = FParametresGrille->JoursConcernesDemiPensionEnEnsemble();
}

}  // namespace ql
