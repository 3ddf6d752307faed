#include "tables/tables/TableKel_RelationEleveSousItem.h"

#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_RelationElevePilierDeCompetence.h"
#include "tables/tables/TableKel_SousItem.h"

namespace ql {
using namespace OutilsTables;
using TRESI = TypeRelationEleveSousItem;

TXiRelationEleveSousItem_Base::TXiRelationEleveSousItem_Base(
    TXiEleve* AEleves, TXiNiveauDAcquisition* ANiveauxDAcquisition, TXiPersonnel* APersonnels,
    TXiProfesseur* AProfesseurs, TXiProfesseurHistorique* AProfesseursHistoriques,
    TXiRelationElevePilierDeCompetence* ARelationsElevePilier, TXiSousItem* ASousItems)
    : FEleves(AEleves),
      FNiveauxDAcquisition(ANiveauxDAcquisition),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FProfesseursHistoriques(AProfesseursHistoriques),
      FRelationsElevePilier(ARelationsElevePilier),
      FSousItems(ASousItems) {
  IndexEleveSousItemPilier = DeclarerIndex(true, {u"NumeroEleve", u"NumeroSousItem", u"NumeroRelationElevePilier"});
  IndexPilierSousItemEleve = DeclarerIndex(false, {u"NumeroRelationElevePilier", u"NumeroSousItem", u"NumeroEleve"});
  IndexNiveauDAcquisition = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
  IndexIndividu = DeclarerIndex(false, {u"GenreIndividu", u"NumeroIndividu"});
  IndexSousItem = DeclarerIndex(false, {u"NumeroSousItem"});
}

void TXiRelationEleveSousItem_Base::DeclarerReferences() {
  TXiClientServeur<TRESI>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisition", FNiveauxDAcquisition, true);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsElevePilier, false);
  DeclarerReference(u"NumeroSousItem", FSousItems, false);
  DeclarerReferenceParGenre(TypeInfoOf<TypeGenreIndividu>(), false, true, u"GenreIndividu", u"NumeroIndividu");
}

Cardinal TXiRelationEleveSousItem_Base::ChercherParEleveSousItemRelationElevePilier(Cardinal AEleve,
                                                                                   Cardinal ASousItem,
                                                                                   Cardinal ARelationElevePilier) {
  return ChercherPar(IndexEleveSousItemPilier, &TRESI::NumeroEleve, AEleve, &TRESI::NumeroSousItem, ASousItem,
                     &TRESI::NumeroRelationElevePilier, ARelationElevePilier);
}

std::vector<Cardinal> TXiRelationEleveSousItem_Base::ListeParPilierNiveauDAcquisition(Cardinal AEleve,
                                                                                     Cardinal APilier,
                                                                                     Cardinal APalier,
                                                                                     Cardinal AService,
                                                                                     Cardinal ANiveauDAcquisition) {
  std::vector<Cardinal> relations;
  const Cardinal validation = FRelationsElevePilier->ChercherRelation(AEleve, APilier, APalier, AService);
  if (validation == 0) return relations;
  for (Cardinal sousItem : FSousItems->ListeSousItemsDePilierEtPalier(APilier, APalier)) {
    const Cardinal n = ChercherParEleveSousItemRelationElevePilier(AEleve, sousItem, validation);
    if (n != 0 && Champ(*this, n, &TRESI::NumeroNiveauDAcquisition) == ANiveauDAcquisition) relations.push_back(n);
  }
  return relations;
}

void TXiRelationEleveSousItem::InitialiserArticle(TRESI& AContenu) {
  TXiRelationEleveSousItem_Base::InitialiserArticle(AContenu);
  AContenu.GenreIndividu = TypeGenreIndividu::tGI_Administratif;
  AContenu.NumeroIndividu = 0;
}

std::vector<Cardinal> TXiRelationEleveSousItem::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexEleveSousItemPilier, &TRESI::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiRelationEleveSousItem::ListeParRelationElevePilier(Cardinal ARelationElevePilier) {
  return ListePar(IndexPilierSousItemEleve, &TRESI::NumeroRelationElevePilier, ARelationElevePilier);
}

std::vector<Cardinal> TXiRelationEleveSousItem::ListeParNiveauDAcquisition(Cardinal ANiveauDAcquisition) {
  return ListePar(IndexNiveauDAcquisition, &TRESI::NumeroNiveauDAcquisition, ANiveauDAcquisition);
}

std::vector<Cardinal> TXiRelationEleveSousItem::ListeParGenreIndividuIndividu(Cardinal AIndividu,
                                                                             TypeGenreIndividu AGenre) {
  return ListePar(IndexIndividu, &TRESI::GenreIndividu, AGenre, &TRESI::NumeroIndividu, AIndividu);
}

std::vector<Cardinal> TXiRelationEleveSousItem::ListeParSousItem(Cardinal ASousItem) {
  return ListePar(IndexSousItem, &TRESI::NumeroSousItem, ASousItem);
}

void TXiRelationEleveSousItem::Individu(Cardinal ANumero, TypeGenreIndividu& AGenre, Cardinal& AIndividu) const {
  const TRESI* relation = ContenuSiExiste(*this, ANumero);
  AGenre = relation ? relation->GenreIndividu : TypeGenreIndividu::tGI_Administratif;
  AIndividu = relation ? relation->NumeroIndividu : 0;
}

}  // namespace ql
