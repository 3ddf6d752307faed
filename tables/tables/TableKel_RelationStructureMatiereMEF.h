// The subject-MEF relations each forecast structure carries.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiRelationMatiereMEF;
class TXiStructurePRV;

struct TypeRelationStructureMatiereMEF {
  Cardinal Ident = 0;
  Cardinal NumeroStructure = 0;
  Cardinal NumeroRelationMatiereMEF = 0;
};
QL_RECORD(TypeRelationStructureMatiereMEF, Ident, NumeroStructure, NumeroRelationMatiereMEF)

class TXiRelationStructureMatiereMEF_Base : public TXiClientServeur<TypeRelationStructureMatiereMEF> {
  QL_CLASS(TXiRelationStructureMatiereMEF_Base, TXiClientServeur<TypeRelationStructureMatiereMEF>)

 public:
  TXiRelationStructureMatiereMEF_Base(TXiRelationMatiereMEF* ARelations, TXiStructurePRV* AStructures);
  void DeclarerReferences() override;

 protected:
  TXiRelationMatiereMEF* FRelations;
  TXiStructurePRV* FStructures;
  TIndexComparaison<TypeRelationStructureMatiereMEF>*
      IndexStructureRelation;  // U (NumeroStructure, NumeroRelationMatiereMEF)
  TIndexComparaison<TypeRelationStructureMatiereMEF>*
      IndexRelationStructure;  // N (NumeroRelationMatiereMEF, NumeroStructure)
};

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
  QL_CLASS(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base)

 public:
  using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;

  std::vector<Cardinal> ListeParStructure(Cardinal AStructure);
  std::vector<Cardinal> ListeParRelationMatiereMEF(Cardinal ARelation);
  Cardinal LireParStructureRelationMatiereMEF(Cardinal AStructure, Cardinal ARelation);
  std::vector<Cardinal> ListeRelationsMatiereMEFDeStructure(Cardinal AStructure);
  // Repeats kept; raises EExceptionArticleInexistant for a link to a missing relation.
  std::vector<Cardinal> ListeMEFDeStructure(Cardinal AStructure);
  std::vector<Cardinal> ListeDisciplinesDeStructure(Cardinal AStructure);
  bool StructureAUnSeulMEF(Cardinal AStructure) { return ListeMEFDeStructure(AStructure).size() == 1; }
};

}  // namespace ql
