// A pupil's result on one item an evaluation assesses: at most one per pupil and item.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationEvaluationSousItem;

struct TypeRelationEvaluationEleve {
  Cardinal Ident = 0;
  Cardinal NumeroRelationEvaluationSousItem = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation;
  String Observation;
};
QL_RECORD(TypeRelationEvaluationEleve, Ident, NumeroRelationEvaluationSousItem, NumeroEleve, NumeroNiveauDAcquisition,
          DateEvaluation, Observation)

class TXiRelationEvaluationEleve_Base : public TXiClientServeur<TypeRelationEvaluationEleve> {
  QL_CLASS(TXiRelationEvaluationEleve_Base, TXiClientServeur<TypeRelationEvaluationEleve>)

 public:
  TXiRelationEvaluationEleve_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                  TXiRelationEvaluationSousItem* ARelationsSousItem);
  void DeclarerReferences() override;

  Cardinal ChercherParRelationEvaluationSousItemEleve(Cardinal ARelation, Cardinal AEleve);

  TXiEleve* FEleves;
  TXiNiveauDAcquisition* FNiveaux;
  TXiRelationEvaluationSousItem* FRelationsSousItem;

 protected:
  using TIndex = TIndexComparaison<TypeRelationEvaluationEleve>;
  TIndex* IndexRelationEleve;       // U (NumeroRelationEvaluationSousItem, NumeroEleve)
  TIndex* IndexEleveRelation;       // N (NumeroEleve, NumeroRelationEvaluationSousItem)
  TIndex* IndexNiveauDAcquisition;  // N (NumeroNiveauDAcquisition)
};

class TXiRelationEvaluationEleve : public TXiRelationEvaluationEleve_Base {
  QL_CLASS(TXiRelationEvaluationEleve, TXiRelationEvaluationEleve_Base)

 public:
  using TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base;

  // By pupil.
  std::vector<Cardinal> ListeParRelationEvaluationSousItem(Cardinal ARelation);
  // By item.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParNiveauDAcquisition(Cardinal ANiveau);
  // The pupils with a result on the item, ascending (as a list or as a set).
  std::vector<Cardinal> ListeElevesDeRelation(Cardinal ARelation);
  std::vector<Cardinal> EnsembleElevesDeRelation(Cardinal ARelation) { return ListeElevesDeRelation(ARelation); }
  Cardinal NumeroNiveauDAcquisition(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEvaluationEleve::NumeroNiveauDAcquisition);
  }
  TDateTime DateEvaluation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEvaluationEleve::DateEvaluation);
  }
  // The sub-item's (competence's) historical items on which the pupil has a result, and their
  // historical evaluations; ascending.
  std::vector<Cardinal> RelationsHistoriquesSousItemEleve(Cardinal AEleve, Cardinal ASousItem);
  std::vector<Cardinal> EvaluationsHistoriquesSousItemEleve(Cardinal AEleve, Cardinal ASousItem);
  std::vector<Cardinal> RelationsHistoriquesCompetenceEleve(Cardinal AEleve, Cardinal ACompetence);
  std::vector<Cardinal> EvaluationsHistoriquesCompetenceEleve(Cardinal AEleve, Cardinal ACompetence);

 private:
  std::vector<Cardinal> RelationsNoteesDe(Cardinal AEleve, const std::vector<Cardinal>& ARelations);
  std::vector<Cardinal> EvaluationsDe(const std::vector<Cardinal>& ARelations) const;
};

}  // namespace ql
