// The employment situations that go with a profession.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiProfession;
class TXiSituation;

struct TypeRelationProfessionSituation {
  Cardinal Ident = 0;
  Cardinal NumeroProfession = 0;
  Cardinal NumeroSituation = 0;
};
QL_RECORD(TypeRelationProfessionSituation, Ident, NumeroProfession, NumeroSituation)

class TXiRelationProfessionSituation_Base : public TXiClientServeur<TypeRelationProfessionSituation> {
  QL_CLASS(TXiRelationProfessionSituation_Base, TXiClientServeur<TypeRelationProfessionSituation>)

 public:
  TXiRelationProfessionSituation_Base(TXiProfession* AProfessions, TXiSituation* ASituations);
  void DeclarerReferences() override;

 protected:
  TXiProfession* FProfessions;
  TXiSituation* FSituations;
  TIndexComparaison<TypeRelationProfessionSituation>* IndexProfessionSituation;  // U (NumeroProfession, NumeroSituation)
  TIndexComparaison<TypeRelationProfessionSituation>* IndexSituationProfession;  // N (NumeroSituation, NumeroProfession)
};

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
  QL_CLASS(TXiRelationProfessionSituation, TXiRelationProfessionSituation_Base)

 public:
  using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;

  Cardinal ChercherParProfessionSituation(Cardinal AProfession, Cardinal ASituation);
  // By situation.
  std::vector<Cardinal> ListeParProfession(Cardinal AProfession);
  // By profession.
  std::vector<Cardinal> ListeParSituation(Cardinal ASituation);
};

}  // namespace ql
