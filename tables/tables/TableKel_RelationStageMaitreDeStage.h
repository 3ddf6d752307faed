// The tutors of an internship, in hierarchical order, with their appraisal of the intern.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiMaitreDeStage;
class TXiStage;

struct TypeRelationStageMaitreDeStage {
  Cardinal Ident = 0;
  Cardinal NumeroStage = 0;
  Cardinal NumeroMaitreDeStage = 0;
  String Appreciation;
  Integer OrdreHierarchique = 0;
};
QL_RECORD(TypeRelationStageMaitreDeStage, Ident, NumeroStage, NumeroMaitreDeStage, Appreciation, OrdreHierarchique)

class TXiRelationStageMaitreDeStage_Base : public TXiClientServeur<TypeRelationStageMaitreDeStage> {
  QL_CLASS(TXiRelationStageMaitreDeStage_Base, TXiClientServeur<TypeRelationStageMaitreDeStage>)

 public:
  TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitres, TXiStage* AStages);
  void DeclarerReferences() override;

  Cardinal ChercherParStageMaitreDeStage(Cardinal AStage, Cardinal AMaitre);
  // In hierarchical order.
  std::vector<Cardinal> ListeParStage(Cardinal AStage);
  // The tutors of the internship, ascending.
  std::vector<Cardinal> ArticlesParStage(Cardinal AStage);

 protected:
  TXiMaitreDeStage* FMaitres;
  TXiStage* FStages;
  using TIndex = TIndexComparaison<TypeRelationStageMaitreDeStage>;
  TIndex* IndexStageMaitre;  // U (NumeroStage, NumeroMaitreDeStage)
  TIndex* IndexMaitreStage;  // N (NumeroMaitreDeStage, NumeroStage)
  TIndex* IndexStageOrdre;   // N (NumeroStage, OrdreHierarchique)
};

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
  QL_CLASS(TXiRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage_Base)

 public:
  using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;

  void InitialiserArticle(TypeRelationStageMaitreDeStage& AContenu) override;

  std::vector<Cardinal> ListeParMaitreDeStage(Cardinal AMaitre);
  // The tutors of the internship in hierarchical order (the base class's answer ascending).
  std::vector<Cardinal> ArticlesParStage(Cardinal AStage);
  // The internships of the tutor, ascending.
  std::vector<Cardinal> ArticlesParMaitreDeStage(Cardinal AMaitre);
};

}  // namespace ql
