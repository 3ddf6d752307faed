// Pupils of a teaching service in a grading period (through the service-period relation), each
// with a bonus.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeRelationEleveService {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroRelationPeriodeNotationService = 0;
  Word Bonus = 0;
};
QL_RECORD(TypeRelationEleveService, Ident, NumeroEleve, NumeroRelationPeriodeNotationService, Bonus)

class TXiRelationEleveService_Base : public TXiClientServeur<TypeRelationEleveService> {
  QL_CLASS(TXiRelationEleveService_Base, TXiClientServeur<TypeRelationEleveService>)

 public:
  TXiRelationEleveService_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* AServicesPeriodes);
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiRelationPeriodeNotationService* FServicesPeriodes;

 protected:
  TIndexComparaison<TypeRelationEleveService>* IndexEleveService;  // U (NumeroEleve, service-period)
  TIndexComparaison<TypeRelationEleveService>* IndexServiceEleve;  // N (service-period, NumeroEleve)
};

class TXiRelationEleveService : public TXiRelationEleveService_Base {
  QL_CLASS(TXiRelationEleveService, TXiRelationEleveService_Base)

 public:
  using TXiRelationEleveService_Base::TXiRelationEleveService_Base;

  // No bonus.
  void InitialiserArticle(TypeRelationEleveService& AContenu) override;
  // By service-period relation.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  // By pupil.
  std::vector<Cardinal> ListeParRelationPeriodeNotationService(Cardinal AServicePeriode);
};

}  // namespace ql
