#include "tables/tables/TableKel_RelationEvaluationSousItem.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Competence.h"
#include "tables/tables/TableKel_Evaluation.h"
#include "tables/tables/TableKel_EvaluationHistorique.h"
#include "tables/tables/TableKel_SousItem.h"

namespace ql {
using namespace OutilsTables;
using TRelEvSi = TypeRelationEvaluationSousItem;
using TGenreEval = TypeGenreEvaluation;

namespace TableKel_RelationEvaluationSousItem {
void AjouterUneFois(std::vector<Cardinal>& AListe, Cardinal AValeur) {
  if (std::find(AListe.begin(), AListe.end(), AValeur) == AListe.end()) AListe.push_back(AValeur);
}
}  // namespace TableKel_RelationEvaluationSousItem

TXiRelationEvaluationSousItem_Base::TXiRelationEvaluationSousItem_Base(TXiCompetence* ACompetences,
                                                                       TXiEvaluation* AEvaluations,
                                                                       TXiEvaluationHistorique* AEvaluationsHistoriques,
                                                                       TXiSousItem* ASousItems)
    : FCompetences(ACompetences),
      FEvaluations(AEvaluations),
      FEvaluationsHistoriques(AEvaluationsHistoriques),
      FSousItems(ASousItems) {
  IndexEvaluationSousItem = DeclarerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem"});
  IndexSousItemEvaluation = DeclarerIndex(false, {u"NumeroSousItem", u"GenreEvaluation", u"NumeroEvaluation"});
  IndexEvaluationCompetence = DeclarerIndex(false, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroCompetence"});
  IndexCompetenceEvaluation = DeclarerIndex(false, {u"NumeroCompetence", u"GenreEvaluation", u"NumeroEvaluation"});
  IndexEvaluationSousItemCompetence =
      DeclarerIndex(true, {u"GenreEvaluation", u"NumeroEvaluation", u"NumeroSousItem", u"NumeroCompetence"});
}

void TXiRelationEvaluationSousItem_Base::DeclarerReferences() {
  TXiClientServeur<TRelEvSi>::DeclarerReferences();
  DeclarerReference(u"NumeroCompetence", FCompetences, true);
  DeclarerReference(u"NumeroSousItem", FSousItems, true);
  DeclarerReferenceParGenre(TypeInfoOf<TGenreEval>(), false, false, u"GenreEvaluation", u"NumeroEvaluation");
}

std::vector<Cardinal> TXiRelationEvaluationSousItem_Base::ListeParGenreEvaluationEvaluation(Cardinal AEvaluation,
                                                                                            TGenreEval AGenre) {
  return ListePar(IndexEvaluationSousItemCompetence, &TRelEvSi::GenreEvaluation, AGenre, &TRelEvSi::NumeroEvaluation,
                  AEvaluation);
}

void TXiRelationEvaluationSousItem::InitialiserArticle(TRelEvSi& AContenu) {
  TXiRelationEvaluationSousItem_Base::InitialiserArticle(AContenu);
  AContenu.GenreEvaluation = TGenreEval::tGE_Evaluation;
}

Cardinal TXiRelationEvaluationSousItem::ChercherParGenreEvaluationEvaluationSousItemCompetence(TGenre AGenre,
                                                                                               Cardinal AEvaluation,
                                                                                               Cardinal ASousItem,
                                                                                               Cardinal ACompetence) {
  return ChercherPar(IndexEvaluationSousItemCompetence, &TRelEvSi::GenreEvaluation, AGenre, &TRelEvSi::NumeroEvaluation,
                     AEvaluation, &TRelEvSi::NumeroSousItem, ASousItem, &TRelEvSi::NumeroCompetence, ACompetence);
}

Cardinal TXiRelationEvaluationSousItem::ChercherParGenreEvaluationEvaluationSousItem(TGenre AGenre,
                                                                                     Cardinal AEvaluation,
                                                                                     Cardinal ASousItem) {
  return ChercherPar(IndexEvaluationSousItem, &TRelEvSi::GenreEvaluation, AGenre, &TRelEvSi::NumeroEvaluation,
                     AEvaluation, &TRelEvSi::NumeroSousItem, ASousItem);
}

Cardinal TXiRelationEvaluationSousItem::ChercherParGenreEvaluationEvaluationCompetence(TGenre AGenre,
                                                                                       Cardinal AEvaluation,
                                                                                       Cardinal ACompetence) {
  return ChercherPar(IndexEvaluationCompetence, &TRelEvSi::GenreEvaluation, AGenre, &TRelEvSi::NumeroEvaluation,
                     AEvaluation, &TRelEvSi::NumeroCompetence, ACompetence);
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::ListeParSousItem(Cardinal ASousItem) {
  return ListePar(IndexSousItemEvaluation, &TRelEvSi::NumeroSousItem, ASousItem);
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::ListeParCompetence(Cardinal ACompetence) {
  return ListePar(IndexCompetenceEvaluation, &TRelEvSi::NumeroCompetence, ACompetence);
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::EnsembleParSousItemsGenre(
    TGenre AGenre, const std::vector<Cardinal>& ASousItems) {
  TypeEnsembleCardinal relations;
  for (Cardinal sousItem : ASousItems)
    relations.UnirTableau(
        ListePar(IndexSousItemEvaluation, &TRelEvSi::NumeroSousItem, sousItem, &TRelEvSi::GenreEvaluation, AGenre));
  return NumerosDeEnsemble(relations);
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::EnsembleParCompetencesGenre(
    TGenre AGenre, const std::vector<Cardinal>& ACompetences) {
  TypeEnsembleCardinal relations;
  for (Cardinal competence : ACompetences)
    relations.UnirTableau(ListePar(IndexCompetenceEvaluation, &TRelEvSi::NumeroCompetence, competence,
                                   &TRelEvSi::GenreEvaluation, AGenre));
  return NumerosDeEnsemble(relations);
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::EnsembleParSousItemGenre(TGenre AGenre, Cardinal ASousItem) {
  return EnsembleParSousItemsGenre(AGenre, {ASousItem});
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::EnsembleParCompetenceGenre(TGenre AGenre, Cardinal ACompetence) {
  return EnsembleParCompetencesGenre(AGenre, {ACompetence});
}

bool TXiRelationEvaluationSousItem::EstRelationHistorique(Cardinal ANumero) const {
  const TRelEvSi* relation = ContenuSiExiste(*this, ANumero);
  return relation && relation->GenreEvaluation == TGenreEval::tGE_EvaluationHistorique;
}

bool TXiRelationEvaluationSousItem::LireEvaluation(Cardinal ANumero, TGenre& AGenre, Cardinal& AEvaluation) const {
  AGenre = GenreEvaluation(ANumero);
  AEvaluation = NumeroEvaluation(ANumero);
  return AEvaluation != 0;
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::ListeEvaluationsDesRelations(
    TGenre AGenre, const std::vector<Cardinal>& ARelations) const {
  std::vector<Cardinal> evaluations;
  for (Cardinal n : ARelations) {
    const TRelEvSi* relation = ContenuSiExiste(*this, n);
    if (relation && relation->GenreEvaluation == AGenre)
      TableKel_RelationEvaluationSousItem::AjouterUneFois(evaluations, relation->NumeroEvaluation);
  }
  return evaluations;
}

Cardinal TXiRelationEvaluationSousItem::NumeroPilier(Cardinal ANumero) const {
  const TRelEvSi* relation = ContenuSiExiste(*this, ANumero);
  if (!relation) return 0;
  return relation->NumeroSousItem != 0 ? FSousItems->NumeroPilierDeCompetenceDe(relation->NumeroSousItem)
                                       : FCompetences->NumeroPilierDeCompetenceDe(relation->NumeroCompetence);
}

Cardinal TXiRelationEvaluationSousItem::NumeroPalier(Cardinal ANumero) const {
  const TRelEvSi* relation = ContenuSiExiste(*this, ANumero);
  if (!relation) return 0;
  const Cardinal competence = relation->NumeroSousItem != 0 ? FSousItems->NumeroCompetenceDe(relation->NumeroSousItem)
                                                            : relation->NumeroCompetence;
  return FCompetences->NumeroPalierDe(competence);
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::ListePiliersDeEvaluation(TGenre AGenre, Cardinal AEvaluation) {
  std::vector<Cardinal> piliers;
  for (Cardinal n : ListeParGenreEvaluationEvaluation(AEvaluation, AGenre))
    if (const Cardinal pilier = NumeroPilier(n); pilier != 0)
      TableKel_RelationEvaluationSousItem::AjouterUneFois(piliers, pilier);
  return piliers;
}

Cardinal TXiRelationEvaluationSousItem::PalierDeEvaluation(TGenre AGenre, Cardinal AEvaluation) {
  const std::vector<Cardinal> relations = ListeParGenreEvaluationEvaluation(AEvaluation, AGenre);
  return relations.empty() ? 0 : NumeroPalier(relations.front());
}

bool TXiRelationEvaluationSousItem::EvaluationPorteSurPalier(TGenre AGenre, Cardinal AEvaluation, Cardinal APalier) {
  const std::vector<Cardinal> relations = ListeParGenreEvaluationEvaluation(AEvaluation, AGenre);
  return std::any_of(relations.begin(), relations.end(), [&](Cardinal n) { return NumeroPalier(n) == APalier; });
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::ListeParPilierPalier(TGenre AGenre, Cardinal AEvaluation,
                                                                          Cardinal APilier, Cardinal APalier) {
  std::vector<Cardinal> relations;
  for (Cardinal competence : FCompetences->ListeCompetencesDePilierEtPalier(APilier, APalier))
    if (const Cardinal n = ChercherParGenreEvaluationEvaluationCompetence(AGenre, AEvaluation, competence); n != 0)
      relations.push_back(n);
  for (Cardinal sousItem : FSousItems->ListeSousItemsDePilierEtPalier(APilier, APalier))
    if (const Cardinal n = ChercherParGenreEvaluationEvaluationSousItem(AGenre, AEvaluation, sousItem); n != 0)
      relations.push_back(n);
  return relations;
}

std::vector<Cardinal> TXiRelationEvaluationSousItem::ListeDeClassePilierPalier(Cardinal AClasse, Cardinal APilier,
                                                                               Cardinal APalier) {
  std::vector<Cardinal> relations;
  const std::vector<Cardinal> evaluations = FEvaluations->ListeParClasse(AClasse);
  if (evaluations.empty()) return relations;
  constexpr TGenreEval courante = TGenreEval::tGE_Evaluation;
  auto ajouter = [&](Cardinal ASousItem, Cardinal ACompetence) {
    for (Cardinal evaluation : evaluations)
      if (const Cardinal n =
              ChercherParGenreEvaluationEvaluationSousItemCompetence(courante, evaluation, ASousItem, ACompetence))
        relations.push_back(n);
  };
  for (Cardinal sousItem : FSousItems->ListeSousItemsDePilierEtPalier(APilier, APalier)) ajouter(sousItem, 0);
  for (Cardinal competence : FCompetences->ListeCompetencesDePilierEtPalier(APilier, APalier)) ajouter(0, competence);
  return relations;
}

Cardinal TXiRelationEvaluationSousItem::NumeroServiceDeEvaluation(Cardinal ANumero) {
  const TRelEvSi* relation = ContenuSiExiste(*this, ANumero);
  if (!relation || relation->GenreEvaluation != TGenreEval::tGE_Evaluation) return 0;
  return FEvaluations->NumeroService(relation->NumeroEvaluation);
}

}  // namespace ql
