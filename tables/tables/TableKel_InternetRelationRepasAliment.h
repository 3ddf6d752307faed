// The dishes of a meal; a dish at most once per meal.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiInternetAliment;
class TXiInternetRepas;

struct TypeInternetRelationRepasAliment {
  Cardinal Ident = 0;
  Cardinal NumeroInternetRepas = 0;
  Cardinal NumeroInternetAliment = 0;
};
QL_RECORD(TypeInternetRelationRepasAliment, Ident, NumeroInternetRepas, NumeroInternetAliment)

class TXiInternetRelationRepasAliment_Base : public TXiClientServeur<TypeInternetRelationRepasAliment> {
  QL_CLASS(TXiInternetRelationRepasAliment_Base, TXiClientServeur<TypeInternetRelationRepasAliment>)

 public:
  TXiInternetRelationRepasAliment_Base(TXiInternetAliment* AAliments, TXiInternetRepas* ARepas);
  void DeclarerReferences() override;

  Cardinal ChercherParInternetRepasInternetAliment(Cardinal ARepas, Cardinal AAliment);

 protected:
  TXiInternetAliment* FAliments;
  TXiInternetRepas* FRepas;
  using TIndex = TIndexComparaison<TypeInternetRelationRepasAliment>;
  TIndex* IndexRepasAliment;  // U (NumeroInternetRepas, NumeroInternetAliment)
  TIndex* IndexAlimentRepas;  // N (NumeroInternetAliment, NumeroInternetRepas)
};

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
  QL_CLASS(TXiInternetRelationRepasAliment, TXiInternetRelationRepasAliment_Base)

 public:
  using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;

  // By dish number.
  std::vector<Cardinal> ListeParInternetRepas(Cardinal ARepas);
  std::vector<Cardinal> ListeParInternetAliment(Cardinal AAliment);
};

}  // namespace ql
