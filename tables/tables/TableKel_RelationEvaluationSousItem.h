// The competences and sub-items an evaluation (current or historical, by GenreEvaluation)
// assesses: each once per evaluation; exactly one of the two item fields is set.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"
#include "tables/types/Type_GenreEvaluation.h"

namespace ql {

class TXiCompetence;
class TXiEvaluation;
class TXiEvaluationHistorique;
class TXiSousItem;

struct TypeRelationEvaluationSousItem {
  Cardinal Ident = 0;
  TypeGenreEvaluation GenreEvaluation{};
  Cardinal NumeroEvaluation = 0;
  Cardinal NumeroSousItem = 0;
  Cardinal NumeroCompetence = 0;
};
QL_RECORD(TypeRelationEvaluationSousItem, Ident, GenreEvaluation, NumeroEvaluation, NumeroSousItem, NumeroCompetence)

class TXiRelationEvaluationSousItem_Base : public TXiClientServeur<TypeRelationEvaluationSousItem> {
  QL_CLASS(TXiRelationEvaluationSousItem_Base, TXiClientServeur<TypeRelationEvaluationSousItem>)

 public:
  TXiRelationEvaluationSousItem_Base(TXiCompetence* ACompetences, TXiEvaluation* AEvaluations,
                                     TXiEvaluationHistorique* AEvaluationsHistoriques, TXiSousItem* ASousItems);
  void DeclarerReferences() override;

  // By sub-item, then competence.
  std::vector<Cardinal> ListeParGenreEvaluationEvaluation(Cardinal AEvaluation, TypeGenreEvaluation AGenre);

  TXiCompetence* FCompetences;
  TXiEvaluation* FEvaluations;
  TXiEvaluationHistorique* FEvaluationsHistoriques;
  TXiSousItem* FSousItems;

 protected:
  using TIndex = TIndexComparaison<TypeRelationEvaluationSousItem>;
  TIndex* IndexEvaluationSousItem;          // N (GenreEvaluation, NumeroEvaluation, NumeroSousItem)
  TIndex* IndexSousItemEvaluation;          // N (NumeroSousItem, GenreEvaluation, NumeroEvaluation)
  TIndex* IndexEvaluationCompetence;        // N (GenreEvaluation, NumeroEvaluation, NumeroCompetence)
  TIndex* IndexCompetenceEvaluation;        // N (NumeroCompetence, GenreEvaluation, NumeroEvaluation)
  TIndex* IndexEvaluationSousItemCompetence;  // U (GenreEvaluation, NumeroEvaluation, NumeroSousItem, NumeroCompetence)
};

class TXiRelationEvaluationSousItem : public TXiRelationEvaluationSousItem_Base {
  QL_CLASS(TXiRelationEvaluationSousItem, TXiRelationEvaluationSousItem_Base)

 public:
  using TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base;
  using TGenre = TypeGenreEvaluation;
  // An item of a current-year evaluation.
  void InitialiserArticle(TypeRelationEvaluationSousItem& AContenu) override;

  Cardinal ChercherParGenreEvaluationEvaluationSousItemCompetence(TGenre AGenre, Cardinal AEvaluation,
                                                                  Cardinal ASousItem, Cardinal ACompetence);
  Cardinal ChercherParGenreEvaluationEvaluationSousItem(TGenre AGenre, Cardinal AEvaluation, Cardinal ASousItem);
  Cardinal ChercherParGenreEvaluationEvaluationCompetence(TGenre AGenre, Cardinal AEvaluation, Cardinal ACompetence);
  std::vector<Cardinal> ListeParSousItem(Cardinal ASousItem);
  std::vector<Cardinal> ListeParCompetence(Cardinal ACompetence);
  // The items of that kind on the sub-item(s) or competence(s), ascending.
  std::vector<Cardinal> EnsembleParSousItemGenre(TGenre AGenre, Cardinal ASousItem);
  std::vector<Cardinal> EnsembleParCompetenceGenre(TGenre AGenre, Cardinal ACompetence);
  std::vector<Cardinal> EnsembleParSousItemsGenre(TGenre AGenre, const std::vector<Cardinal>& ASousItems);
  std::vector<Cardinal> EnsembleParCompetencesGenre(TGenre AGenre, const std::vector<Cardinal>& ACompetences);
  TGenre GenreEvaluation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEvaluationSousItem::GenreEvaluation);
  }
  Cardinal NumeroEvaluation(Cardinal ANumero) const {
    return OutilsTables::Champ(*this, ANumero, &TypeRelationEvaluationSousItem::NumeroEvaluation);
  }
  bool EstRelationHistorique(Cardinal ANumero) const;
  // Kind and evaluation of the item (0 and 0 when missing); true when the evaluation is not 0.
  bool LireEvaluation(Cardinal ANumero, TGenre& AGenre, Cardinal& AEvaluation) const;
  // The evaluations of the items of that kind, each once, in order of first appearance.
  std::vector<Cardinal> ListeEvaluationsDesRelations(TGenre AGenre, const std::vector<Cardinal>& ARelations) const;
  // The pillar of its sub-item when it has one, else of its competence.
  Cardinal NumeroPilier(Cardinal ANumero) const;
  // The level of its competence, or of its sub-item's competence.
  Cardinal NumeroPalier(Cardinal ANumero) const;
  // The pillars of the evaluation's items, each once, in order of first appearance.
  std::vector<Cardinal> ListePiliersDeEvaluation(TGenre AGenre, Cardinal AEvaluation);
  // The level of its first item; 0 when it has none.
  Cardinal PalierDeEvaluation(TGenre AGenre, Cardinal AEvaluation);
  bool EvaluationPorteSurPalier(TGenre AGenre, Cardinal AEvaluation, Cardinal APalier);
  // Its items on the competences of the pillar at the level, then on their sub-items.
  std::vector<Cardinal> ListeParPilierPalier(TGenre AGenre, Cardinal AEvaluation, Cardinal APilier, Cardinal APalier);
  bool EvaluationPorteSurPilierPalier(TGenre AGenre, Cardinal AEvaluation, Cardinal APilier, Cardinal APalier) {
    return !ListeParPilierPalier(AGenre, AEvaluation, APilier, APalier).empty();
  }
  // The items of the class's evaluations on the sub-items, then the competences, of the pillar
  // at the level.
  std::vector<Cardinal> ListeDeClassePilierPalier(Cardinal AClasse, Cardinal APilier, Cardinal APalier);
  // The service of the item's current-year evaluation; 0 for any other item.
  Cardinal NumeroServiceDeEvaluation(Cardinal ANumero);
};

}  // namespace ql
