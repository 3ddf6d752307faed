// The European credits granted to a pupil for a teaching service in a grading period, stored in
// thousandths of a credit.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiEleve;
class TXiRelationPeriodeNotationService;

struct TypeECTSEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroRelationPeriodeNotationService = 0;
  Integer NbECTS = 0;  // x 1000
};
QL_RECORD(TypeECTSEleve, Ident, NumeroEleve, NumeroRelationPeriodeNotationService, NbECTS)

class TXiECTSEleve_Base : public TXiClientServeur<TypeECTSEleve> {
  QL_CLASS(TXiECTSEleve_Base, TXiClientServeur<TypeECTSEleve>)

 public:
  TXiECTSEleve_Base(TXiEleve* AEleves, TXiRelationPeriodeNotationService* ARelationsPeriodeService);
  void DeclarerReferences() override;

 protected:
  TXiEleve* FEleves;
  TXiRelationPeriodeNotationService* FRelationsPeriodeService;
  TIndexComparaison<TypeECTSEleve>* IndexEleveRelation;  // U (NumeroEleve, NumeroRelationPeriodeNotationService)
  TIndexComparaison<TypeECTSEleve>* IndexRelation;       // N (NumeroRelationPeriodeNotationService)
};

class TXiECTSEleve : public TXiECTSEleve_Base {
  QL_CLASS(TXiECTSEleve, TXiECTSEleve_Base)

 public:
  using TXiECTSEleve_Base::TXiECTSEleve_Base;

  Cardinal ChercherParEleveRelationPeriodeNotationService(Cardinal AEleve, Cardinal ARelation);
  std::vector<Cardinal> ListeParRelationPeriodeNotationService(Cardinal ARelation);
};

}  // namespace ql
