#include "tables/tables/TableKel_SousItem.h"

#include "tables/tables/TableKel_Competence.h"

namespace ql {
using namespace OutilsTables;
using TSsItem = TypeSousItem;

TXiSousItem_Base::TXiSousItem_Base(TXiCompetence* ACompetences) : FCompetences(ACompetences) {
  IndexCompetence = DeclarerIndex(false, {u"NumeroCompetence"});
  IndexLibelleCompetence = DeclarerIndex(true, {u"Libelle", u"NumeroCompetence"});
  IndexCode = DeclarerIndexFiltreMethode({u"Code"},
                                         Delegate<TypeModeIndexation(const TSsItem&)>(this, &TXiSousItem_Base::FiltreCode));
  IndexCompetenceOrdre = DeclarerIndex(true, {u"NumeroCompetence", u"Ordre"});
  IndexIdSousItem = DeclarerIndex(true, {u"IdSousItem"});
  IndexOrdre = DeclarerIndex(false, {u"Ordre"});
}

void TXiSousItem_Base::DeclarerReferences() {
  TXiClientServeur<TSsItem>::DeclarerReferences();
  DeclarerReference(u"NumeroCompetence", FCompetences, true);
}

std::vector<Cardinal> TXiSousItem_Base::ListeParCompetence(Cardinal ACompetence) {
  return ListePar(IndexCompetenceOrdre, &TSsItem::NumeroCompetence, ACompetence);
}

TypeModeIndexation TXiSousItem::FiltreCode(const TSsItem& AContenu) {
  return AContenu.Code.empty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

Cardinal TXiSousItem::ChercherParCode(const String& ACode) {
  return ACode.empty() ? 0 : ChercherPar(IndexCode, &TSsItem::Code, ACode);
}

Cardinal TXiSousItem::ChercherParCompetenceOrdre(Cardinal ACompetence, Integer AOrdre) {
  return ChercherPar(IndexCompetenceOrdre, &TSsItem::NumeroCompetence, ACompetence, &TSsItem::Ordre, AOrdre);
}

Cardinal TXiSousItem::ChercherParIdSousItem(const String& AId) {
  return ChercherPar(IndexIdSousItem, &TSsItem::IdSousItem, AId);
}

Integer TXiSousItem::OrdreMaxDeCompetence(Cardinal ACompetence) {
  const std::vector<Cardinal> sousItems = ListeParCompetence(ACompetence);
  return sousItems.empty() ? 0 : Champ(*this, sousItems.back(), &TSsItem::Ordre);
}

std::vector<Cardinal> TXiSousItem::ListeSousItemsDePilierEtPalier(Cardinal APilier, Cardinal APalier) {
  std::vector<Cardinal> sousItems;
  for (Cardinal competence : FCompetences->ListeCompetencesDePilierEtPalier(APilier, APalier)) {
    const std::vector<Cardinal> deCompetence = ListeParCompetence(competence);
    sousItems.insert(sousItems.end(), deCompetence.begin(), deCompetence.end());
  }
  return sousItems;
}

Cardinal TXiSousItem::NumeroElementPilierDe(Cardinal ANumero) const {
  return FCompetences->NumeroElementDe(NumeroCompetenceDe(ANumero));
}

Cardinal TXiSousItem::NumeroPilierDeCompetenceDe(Cardinal ANumero) const {
  return FCompetences->NumeroPilierDeCompetenceDe(NumeroCompetenceDe(ANumero));
}

}  // namespace ql
