// Which orientations a level leads to, and with what nature of decision.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiNature;
class TXiNiveau;
class TXiOrientation;

struct TypeRelationOrientationNiveau {
  Cardinal Ident = 0;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroOrientation = 0;
  Cardinal NumeroNature = 0;
};
QL_RECORD(TypeRelationOrientationNiveau, Ident, NumeroNiveau, NumeroOrientation, NumeroNature)

class TXiRelationOrientationNiveau_Base : public TXiClientServeur<TypeRelationOrientationNiveau> {
  QL_CLASS(TXiRelationOrientationNiveau_Base, TXiClientServeur<TypeRelationOrientationNiveau>)

 public:
  TXiRelationOrientationNiveau_Base(TXiNature* ANatures, TXiNiveau* ANiveaux, TXiOrientation* AOrientations);
  void DeclarerReferences() override;

  TIndexComparaison<TypeRelationOrientationNiveau>* IndexNiveauOrientation;  // U (NumeroNiveau, NumeroOrientation)
  TIndexComparaison<TypeRelationOrientationNiveau>* IndexOrientationNiveau;  // N (NumeroOrientation, NumeroNiveau)
  TIndexComparaison<TypeRelationOrientationNiveau>* IndexNature;             // N (NumeroNature)

 protected:
  TXiNature* FNatures;
  TXiNiveau* FNiveaux;
  TXiOrientation* FOrientations;
};

class TXiRelationOrientationNiveau : public TXiRelationOrientationNiveau_Base {
  QL_CLASS(TXiRelationOrientationNiveau, TXiRelationOrientationNiveau_Base)

 public:
  using TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base;
  void InitialiserArticle(TypeRelationOrientationNiveau& AContenu) override;

  std::vector<Cardinal> ListeParNiveau(Cardinal ANiveau);
  std::vector<Cardinal> ListeParOrientation(Cardinal AOrientation);
  std::vector<Cardinal> ListeParNature(Cardinal ANature);
};

}  // namespace ql
