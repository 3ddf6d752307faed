#include "tables/tables/TableKel_RelationEleveService.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_RelationPeriodeNotationService.h"

namespace ql {
using namespace OutilsTables;
using TRES = TypeRelationEleveService;

TXiRelationEleveService_Base::TXiRelationEleveService_Base(TXiEleve* AEleves,
                                                           TXiRelationPeriodeNotationService* AServicesPeriodes)
    : FEleves(AEleves), FServicesPeriodes(AServicesPeriodes) {
  IndexEleveService = DeclarerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
  IndexServiceEleve = DeclarerIndex(false, {u"NumeroRelationPeriodeNotationService", u"NumeroEleve"});
}

void TXiRelationEleveService_Base::DeclarerReferences() {
  TXiClientServeur<TRES>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroRelationPeriodeNotationService", FServicesPeriodes, false);
}

void TXiRelationEleveService::InitialiserArticle(TRES& AContenu) {
  TXiRelationEleveService_Base::InitialiserArticle(AContenu);
  AContenu.Bonus = 0;
}

std::vector<Cardinal> TXiRelationEleveService::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveService, &TRES::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationEleveService::ListeParRelationPeriodeNotationService(Cardinal AServicePeriode) {
  return ListePar(IndexServiceEleve, &TRES::NumeroRelationPeriodeNotationService, AServicePeriode);
}

}  // namespace ql
