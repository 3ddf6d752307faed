#include "tables/tables/TableKel_ContraintesProfesseur.h"

#include "tables/tables/TableKel_ContraintesClasse.h"

namespace ql {

void TXiContraintesProfesseur::InitialiserArticle(TypeContraintesProfesseur& AContenu) {
  TXiContraintesProfesseur_Base::InitialiserArticle(AContenu);
  TableKel_ContraintesClasse::InitialiserContraintes(AContenu, *FGrille);
}

}  // namespace ql
