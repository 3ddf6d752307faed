#include "tables/tables/TableKel_RelationClasseSimulation.h"

#include "tables/tables/TableKel_Classe.h"
#include "tables/tables/TableKel_Simulation.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base(TXiClasse* AClasses, TXiSimulation* ASimulations)
    : FClasses(AClasses), FSimulations(ASimulations) {
  IndexClasseSimulation = DeclarerIndex(true, {u"NumeroClasse", u"NumeroSimulation"});
  IndexSimulationClasse = DeclarerIndex(false, {u"NumeroSimulation", u"NumeroClasse"});
}

void TXiRelationClasseSimulation_Base::DeclarerReferences() {
  TXiClientServeur<TypeRelationClasseSimulation>::DeclarerReferences();
  DeclarerReference(u"NumeroClasse", FClasses, false);
  DeclarerReference(u"NumeroSimulation", FSimulations, false);
}

std::vector<Cardinal> TXiRelationClasseSimulation::ListeParClasse(Cardinal AClasse) {
  return ListePar(IndexClasseSimulation, &TypeRelationClasseSimulation::NumeroClasse, AClasse);
}
std::vector<Cardinal> TXiRelationClasseSimulation::ListeParSimulation(Cardinal ASimulation) {
  return ListePar(IndexSimulationClasse, &TypeRelationClasseSimulation::NumeroSimulation, ASimulation);
}

}  // namespace ql
