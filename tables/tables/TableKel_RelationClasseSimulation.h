// The classes that a grade simulation covers.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiClasse;
class TXiSimulation;

struct TypeRelationClasseSimulation {
  Cardinal Ident = 0;
  Cardinal NumeroSimulation = 0;
  Cardinal NumeroClasse = 0;
};
QL_RECORD(TypeRelationClasseSimulation, Ident, NumeroSimulation, NumeroClasse)

class TXiRelationClasseSimulation_Base : public TXiClientServeur<TypeRelationClasseSimulation> {
  QL_CLASS(TXiRelationClasseSimulation_Base, TXiClientServeur<TypeRelationClasseSimulation>)

 public:
  TXiRelationClasseSimulation_Base(TXiClasse* AClasses, TXiSimulation* ASimulations);
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiSimulation* FSimulations;

 protected:
  TIndexComparaison<TypeRelationClasseSimulation>* IndexClasseSimulation;  // U (NumeroClasse, NumeroSimulation)
  TIndexComparaison<TypeRelationClasseSimulation>* IndexSimulationClasse;  // N (NumeroSimulation, NumeroClasse)
};

class TXiRelationClasseSimulation : public TXiRelationClasseSimulation_Base {
  QL_CLASS(TXiRelationClasseSimulation, TXiRelationClasseSimulation_Base)

 public:
  using TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base;

  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParSimulation(Cardinal ASimulation);
};

}  // namespace ql
