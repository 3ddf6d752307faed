#include "tables/tables/TableKel_RelationEvaluationEleve.h"

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_RelationEvaluationSousItem.h"

namespace ql {
using namespace OutilsTables;
using TRelEvEl = TypeRelationEvaluationEleve;

TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base(TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveaux,
                                                                 TXiRelationEvaluationSousItem* ARelationsSousItem)
    : FEleves(AEleves), FNiveaux(ANiveaux), FRelationsSousItem(ARelationsSousItem) {
  IndexRelationEleve = DeclarerIndex(true, {u"NumeroRelationEvaluationSousItem", u"NumeroEleve"});
  IndexEleveRelation = DeclarerIndex(false, {u"NumeroEleve", u"NumeroRelationEvaluationSousItem"});
  IndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEvaluationEleve_Base::DeclarerReferences() {
  TXiClientServeur<TRelEvEl>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveaux, true);
  DeclarerReference(u"NumeroRelationEvaluationSousItem", FRelationsSousItem, false);
}

Cardinal TXiRelationEvaluationEleve_Base::ChercherParRelationEvaluationSousItemEleve(Cardinal ARelation,
                                                                                    Cardinal AEleve) {
  return ChercherPar(IndexRelationEleve, &TRelEvEl::NumeroRelationEvaluationSousItem, ARelation, &TRelEvEl::NumeroEleve,
                     AEleve);
}

std::vector<Cardinal> TXiRelationEvaluationEleve::ListeParRelationEvaluationSousItem(Cardinal ARelation) {
  return ListePar(IndexRelationEleve, &TRelEvEl::NumeroRelationEvaluationSousItem, ARelation);
}

std::vector<Cardinal> TXiRelationEvaluationEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveRelation, &TRelEvEl::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationEvaluationEleve::ListeParNiveauDAcquisition(Cardinal ANiveau) {
  return ListePar(IndexNiveauDAcquisition, &TRelEvEl::NumeroNiveauDAcquisition, ANiveau);
}

std::vector<Cardinal> TXiRelationEvaluationEleve::ListeElevesDeRelation(Cardinal ARelation) {
  std::vector<Cardinal> eleves;
  for (Cardinal n : ListeParRelationEvaluationSousItem(ARelation))
    eleves.push_back(Champ(*this, n, &TRelEvEl::NumeroEleve));
  return eleves;
}

std::vector<Cardinal> TXiRelationEvaluationEleve::RelationsNoteesDe(Cardinal AEleve,
                                                                    const std::vector<Cardinal>& ARelations) {
  std::vector<Cardinal> notees;
  for (Cardinal relation : ARelations)
    if (ChercherParRelationEvaluationSousItemEleve(relation, AEleve) != 0) notees.push_back(relation);
  return notees;
}

std::vector<Cardinal> TXiRelationEvaluationEleve::EvaluationsDe(const std::vector<Cardinal>& ARelations) const {
  TypeEnsembleCardinal evaluations;
  for (Cardinal relation : ARelations) evaluations.Ajouter(FRelationsSousItem->NumeroEvaluation(relation));
  return NumerosDeEnsemble(evaluations);
}

std::vector<Cardinal> TXiRelationEvaluationEleve::RelationsHistoriquesSousItemEleve(Cardinal AEleve,
                                                                                    Cardinal ASousItem) {
  return RelationsNoteesDe(AEleve, FRelationsSousItem->EnsembleParSousItemGenre(
                                       TypeGenreEvaluation::tGE_EvaluationHistorique, ASousItem));
}

std::vector<Cardinal> TXiRelationEvaluationEleve::EvaluationsHistoriquesSousItemEleve(Cardinal AEleve,
                                                                                      Cardinal ASousItem) {
  return EvaluationsDe(RelationsHistoriquesSousItemEleve(AEleve, ASousItem));
}

std::vector<Cardinal> TXiRelationEvaluationEleve::RelationsHistoriquesCompetenceEleve(Cardinal AEleve,
                                                                                      Cardinal ACompetence) {
  return RelationsNoteesDe(AEleve, FRelationsSousItem->EnsembleParCompetenceGenre(
                                       TypeGenreEvaluation::tGE_EvaluationHistorique, ACompetence));
}

std::vector<Cardinal> TXiRelationEvaluationEleve::EvaluationsHistoriquesCompetenceEleve(Cardinal AEleve,
                                                                                        Cardinal ACompetence) {
  return EvaluationsDe(RelationsHistoriquesCompetenceEleve(AEleve, ACompetence));
}

}  // namespace ql
