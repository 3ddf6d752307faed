#include "tables/TableKel_ContraintesProfesseur.h"

#include "tables/ParametresKel_Grille.h"

namespace ql {

void TXiContraintesProfesseur::InitialiserArticle(TypeContraintesProfesseur& AContenu) {
  TXiContraintesProfesseur_Base::InitialiserArticle(AContenu);
  // One more than the days of a week: no limit.
  AContenu.MaxMatinsTravailles = 8;
  AContenu.MaxApresMidisTravailles = 8;
  AContenu.NombreHeuresEcourteesAuPlusTot = FGrille->PlacesParSequence();
  AContenu.NombreHeuresEcourteesAuPlusTard = FGrille->PlacesParSequence();
  AContenu.JoursConcernesDemiPension = FGrille->JoursConcernesDemiPensionEnEnsemble();
}

}  // namespace ql
