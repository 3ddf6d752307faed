// Links of class structures to forecast services.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreDureePrev.h"

namespace ql {

class TXiServicePrevisionnel;
class TXiStructureClassePrev;

struct TypeRelationStructureServiceClassePrev {
  Cardinal Ident = 0;
  Cardinal NumeroStructure = 0;
  Cardinal NumeroService = 0;
};
QL_RECORD(TypeRelationStructureServiceClassePrev, Ident, NumeroStructure, NumeroService)

class TXiRelationStructureServiceClassePrev_Base : public TXiClientServeur<TypeRelationStructureServiceClassePrev> {
  QL_CLASS(TXiRelationStructureServiceClassePrev_Base, TXiClientServeur<TypeRelationStructureServiceClassePrev>)

 public:
  TXiRelationStructureServiceClassePrev_Base(TXiServicePrevisionnel* AServices, TXiStructureClassePrev* AStructures);
  void DeclarerReferences() override;

 protected:
  TXiServicePrevisionnel* FServices;
  TXiStructureClassePrev* FStructures;
  TIndexComparaison<TypeRelationStructureServiceClassePrev>*
      IndexStructureService;  // U (NumeroStructure, NumeroService)
  TIndexComparaison<TypeRelationStructureServiceClassePrev>*
      IndexServiceStructure;  // N (NumeroService, NumeroStructure)
};

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
  QL_CLASS(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base)

 public:
  using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;

  Cardinal ChercherParStructureService(Cardinal AStructure, Cardinal AService);
  std::vector<Cardinal> ListeParStructure(Cardinal AStructure);
  // The services of a structure / the structures of a service (not the link numbers).
  std::vector<Cardinal> ArticlesParStructure(Cardinal AStructure);
  std::vector<Cardinal> ArticlesParService(Cardinal AService);
  std::vector<Cardinal> ListeStructuresDeServiceParDiscipline(Cardinal AService, Cardinal ADiscipline);
  // The last structure of the service with that kind of duration; 0 when none.
  Cardinal StructureDeServiceParGenreDuree(Cardinal AService, TypeGenreDureePrev AGenre);
};

}  // namespace ql
