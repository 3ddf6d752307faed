#include "tables/tables/TableKel_RelationStageMaitreDeStage.h"

#include "tables/tables/TableKel_MaitreDeStage.h"
#include "tables/tables/TableKel_Stage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;
using TRSMDS = TypeRelationStageMaitreDeStage;


TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* AMaitres, TXiStage* AStages)
    : FMaitres(AMaitres), FStages(AStages) {
  IndexStageMaitre = DeclarerIndex(true, {u"NumeroStage", u"NumeroMaitreDeStage"});
  IndexMaitreStage = DeclarerIndex(false, {u"NumeroMaitreDeStage", u"NumeroStage"});
  IndexStageOrdre = DeclarerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
}

void TXiRelationStageMaitreDeStage_Base::DeclarerReferences() {
  TXiClientServeur<TRSMDS>::DeclarerReferences();
  DeclarerReference(u"NumeroMaitreDeStage", FMaitres, false);
  DeclarerReference(u"NumeroStage", FStages, false);
}

Cardinal TXiRelationStageMaitreDeStage_Base::ChercherParStageMaitreDeStage(Cardinal AStage, Cardinal AMaitre) {
  return ChercherPar(IndexStageMaitre, &TRSMDS::NumeroStage, AStage, &TRSMDS::NumeroMaitreDeStage, AMaitre);
}

std::vector<Cardinal> TXiRelationStageMaitreDeStage_Base::ListeParStage(Cardinal AStage) {
  return ListePar(IndexStageOrdre, &TRSMDS::NumeroStage, AStage);
}

std::vector<Cardinal> TXiRelationStageMaitreDeStage_Base::ArticlesParStage(Cardinal AStage) {
  return ChampDesArticles(*this, ListePar(IndexStageMaitre, &TRSMDS::NumeroStage, AStage), &TRSMDS::NumeroMaitreDeStage);
}

void TXiRelationStageMaitreDeStage::InitialiserArticle(TRSMDS& AContenu) {
  TXiRelationStageMaitreDeStage_Base::InitialiserArticle(AContenu);
}

std::vector<Cardinal> TXiRelationStageMaitreDeStage::ListeParMaitreDeStage(Cardinal AMaitre) {
  return ListePar(IndexMaitreStage, &TRSMDS::NumeroMaitreDeStage, AMaitre);
}

std::vector<Cardinal> TXiRelationStageMaitreDeStage::ArticlesParStage(Cardinal AStage) {
  return ChampDesArticles(*this, ListeParStage(AStage), &TRSMDS::NumeroMaitreDeStage);
}

std::vector<Cardinal> TXiRelationStageMaitreDeStage::ArticlesParMaitreDeStage(Cardinal AMaitre) {
  return ChampDesArticles(*this, ListeParMaitreDeStage(AMaitre), &TRSMDS::NumeroStage);
}

}  // namespace ql
