#include "tables/tables/TableKel_ContraintesClasse.h"

#include "tables/parameters/ParametresKel_Grille.h"
#include "tables/tables/TableKel_ContraintesProfesseur.h"

namespace ql {

namespace TableKel_ContraintesClasse {
template <typename T>
void InitialiserContraintes(T& AContenu, const TParametresGrille& AGrille) {
  AContenu.MaxMatinsTravailles = 8;
  AContenu.MaxApresMidisTravailles = 8;
  AContenu.NombreHeuresEcourteesAuPlusTot = AGrille.PlacesParSequence();
  AContenu.NombreHeuresEcourteesAuPlusTard = AGrille.PlacesParSequence();
  AContenu.JoursConcernesDemiPension = AGrille.JoursConcernesDemiPensionEnEnsemble();
}
template void InitialiserContraintes(TypeContraintesClasse&, const TParametresGrille&);
template void InitialiserContraintes(TypeContraintesProfesseur&, const TParametresGrille&);
}  // namespace TableKel_ContraintesClasse

void TXiContraintesClasse::InitialiserArticle(TypeContraintesClasse& AContenu) {
  TXiContraintesClasse_Base::InitialiserArticle(AContenu);
  TableKel_ContraintesClasse::InitialiserContraintes(AContenu, *FParametresGrille);
}

}  // namespace ql
