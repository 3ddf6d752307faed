// Mother and daughter subject-MEF relations; a relation is the daughter of at most one mother.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiRelationMatiereMEF;

struct TypeRelationRelationsMatiereMEF {
  Cardinal Ident = 0;
  Cardinal NumeroRelationMere = 0;
  Cardinal NumeroRelationFille = 0;
};
QL_RECORD(TypeRelationRelationsMatiereMEF, Ident, NumeroRelationMere, NumeroRelationFille)

class TXiRelationRelationsMatiereMEF_Base : public TXiClientServeur<TypeRelationRelationsMatiereMEF> {
  QL_CLASS(TXiRelationRelationsMatiereMEF_Base, TXiClientServeur<TypeRelationRelationsMatiereMEF>)

 public:
  explicit TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelations);
  void DeclarerReferences() override;

 protected:
  TXiRelationMatiereMEF* FRelations;
  TIndexComparaison<TypeRelationRelationsMatiereMEF>* IndexMereFille;  // N (NumeroRelationMere, NumeroRelationFille)
  TIndexComparaison<TypeRelationRelationsMatiereMEF>* IndexFille;      // U (NumeroRelationFille)
};

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
  QL_CLASS(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base)

 public:
  using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;

  Cardinal ChercherParRelationFille(Cardinal ARelation);
  std::vector<Cardinal> ListeParRelationMere(Cardinal ARelation);
  Integer NombreFilles(Cardinal ARelation);
  // The relation exists, is its own mother and has no daughter.
  bool EstRelationIsolee(Cardinal ARelation);
  // The subject-MEF relations of the MEF, ascending; without AAvecMeres those with daughters are
  // left out, without AAvecDesactivees the deactivated ones.
  std::vector<Cardinal> SelectionRelationsDeMEF(Cardinal AMEF, bool AAvecMeres, bool AAvecDesactivees);
};

}  // namespace ql
