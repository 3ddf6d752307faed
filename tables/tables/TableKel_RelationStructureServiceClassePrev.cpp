#include "tables/tables/TableKel_RelationStructureServiceClassePrev.h"

#include "tables/tables/TableKel_ServicePrevisionnel.h"
#include "tables/tables/TableKel_StructureClassePrev.h"

namespace ql {
using namespace OutilsTables;
using TRSSCP = TypeRelationStructureServiceClassePrev;

TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base(
    TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures)
    : FServices(AServices), FStructures(AStructures) {
  IndexStructureService = DeclarerIndex(true, {u"NumeroStructure", u"NumeroService"});
  IndexServiceStructure = DeclarerIndex(false, {u"NumeroService", u"NumeroStructure"});
}

void TXiRelationStructureServiceClassePrev_Base::DeclarerReferences() {
  TXiClientServeur<TRSSCP>::DeclarerReferences();
  DeclarerReference(u"NumeroService", FServices, false);
  DeclarerReference(u"NumeroStructure", FStructures, false);
}

Cardinal TXiRelationStructureServiceClassePrev::ChercherParStructureService(Cardinal AStructure, Cardinal AService) {
  return ChercherPar(IndexStructureService, &TRSSCP::NumeroStructure, AStructure, &TRSSCP::NumeroService, AService);
}

std::vector<Cardinal> TXiRelationStructureServiceClassePrev::ListeParStructure(Cardinal AStructure) {
  return ListePar(IndexStructureService, &TRSSCP::NumeroStructure, AStructure);
}

std::vector<Cardinal> TXiRelationStructureServiceClassePrev::ArticlesParStructure(Cardinal AStructure) {
  std::vector<Cardinal> services;
  for (Cardinal n : ListeParStructure(AStructure)) services.push_back(Champ(*this, n, &TRSSCP::NumeroService));
  return services;
}

std::vector<Cardinal> TXiRelationStructureServiceClassePrev::ArticlesParService(Cardinal AService) {
  std::vector<Cardinal> structures;
  for (Cardinal n : ListePar(IndexServiceStructure, &TRSSCP::NumeroService, AService))
    structures.push_back(Champ(*this, n, &TRSSCP::NumeroStructure));
  return structures;
}

std::vector<Cardinal> TXiRelationStructureServiceClassePrev::ListeStructuresDeServiceParDiscipline(
    Cardinal AService, Cardinal ADiscipline) {
  std::vector<Cardinal> structures;
  for (Cardinal s : ArticlesParService(AService)) {
    const TypeStructureClassePrev* structure = ContenuSiExiste(*FStructures, s);
    if (structure && structure->NumeroDiscipline == ADiscipline) structures.push_back(s);
  }
  return structures;
}

Cardinal TXiRelationStructureServiceClassePrev::StructureDeServiceParGenreDuree(Cardinal AService,
                                                                                TypeGenreDureePrev AGenre) {
  Cardinal resultat = 0;
  for (Cardinal s : ArticlesParService(AService)) {
    const TypeStructureClassePrev* structure = ContenuSiExiste(*FStructures, s);
    if (structure && structure->GenreDuree == AGenre) resultat = s;
  }
  return resultat;
}

}  // namespace ql
