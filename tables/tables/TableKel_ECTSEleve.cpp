#include "tables/tables/TableKel_ECTSEleve.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiECTSEleve_Base::TXiECTSEleve_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsPeriodeService)
    : FEleves(AEleves), FRelationsPeriodeService(ARelationsPeriodeService) {
  IndexEleveRelation = DeclarerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
  IndexRelation = DeclarerIndex(false, {u"NumeroRelationPeriodeNotationService"});
}

void TXiECTSEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeECTSEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroRelationPeriodeNotationService", FRelationsPeriodeService, false);
}

Cardinal TXiECTSEleve::ChercherParEleveRelationPeriodeNotationService(Cardinal AEleve, Cardinal ARelation) {
  return ChercherPar(IndexEleveRelation, &TypeECTSEleve::NumeroEleve, AEleve,
                     &TypeECTSEleve::NumeroRelationPeriodeNotationService, ARelation);
}

std::vector<Cardinal> TXiECTSEleve::ListeParRelationPeriodeNotationService(Cardinal ARelation) {
  return ListePar(IndexRelation, &TypeECTSEleve::NumeroRelationPeriodeNotationService, ARelation);
}

}  // namespace ql
