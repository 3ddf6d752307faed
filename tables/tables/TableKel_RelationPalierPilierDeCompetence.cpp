#include "tables/tables/TableKel_RelationPalierPilierDeCompetence.h"

#include <algorithm>

#include "foundation/core/EnsembleCardinal.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_PilierDeCompetence.h"

namespace ql {
using namespace OutilsTables;
using TRelPalPil = TypeRelationPalierPilierDeCompetence;

TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base(TXiPalier* APaliers,
                                                                                   TXiPilierDeCompetence* APiliers)
    : FPaliers(APaliers), FPiliers(APiliers) {
  IndexPalierPilier = DeclarerIndex(true, {u"NumeroPalier", u"NumeroPilierDeCompetence"});
  IndexPilierPalier = DeclarerIndex(false, {u"NumeroPilierDeCompetence", u"NumeroPalier"});
  IndexPalierOrdre = DeclarerIndex(true, {u"NumeroPalier", u"OrdreDansPalier"});
  IndexIdLPC = DeclarerIndexFiltreMethode(
      {u"IdLPC"},
      Delegate<TypeModeIndexation(const TRelPalPil&)>(this, &TXiRelationPalierPilierDeCompetence_Base::FiltreIdLPC));
}

void TXiRelationPalierPilierDeCompetence_Base::DeclarerReferences() {
  TXiClientServeur<TRelPalPil>::DeclarerReferences();
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroPilierDeCompetence", FPiliers, false);
}

Cardinal TXiRelationPalierPilierDeCompetence_Base::ChercherRelation(Cardinal APalier, Cardinal APilier) {
  return ChercherPar(IndexPalierPilier, &TRelPalPil::NumeroPalier, APalier, &TRelPalPil::NumeroPilierDeCompetence,
                     APilier);
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::ListeParPalierBis(Cardinal APalier) {
  return ListePar(IndexPalierOrdre, &TRelPalPil::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::ListeParPilierDeCompetence(Cardinal APilier) {
  return ListePar(IndexPilierPalier, &TRelPalPil::NumeroPilierDeCompetence, APilier);
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::PiliersDe(const std::vector<Cardinal>& ARelations) const {
  std::vector<Cardinal> piliers;
  for (Cardinal n : ARelations) piliers.push_back(Champ(*this, n, &TRelPalPil::NumeroPilierDeCompetence));
  return piliers;
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::ListePiliersDePalierOrdonnee(Cardinal APalier) {
  return PiliersDe(ListeParPalierBis(APalier));
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::ListePaliersDePilier(Cardinal APilier) {
  std::vector<Cardinal> paliers;
  for (Cardinal n : ListeParPilierDeCompetence(APilier)) paliers.push_back(Champ(*this, n, &TRelPalPil::NumeroPalier));
  return paliers;
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::ListePaliersDePilierOrdonnee(Cardinal APilier) {
  // Levels' orders are unique: sorting by them is the order of the levels' index on Ordre.
  std::vector<Cardinal> paliers = ListePaliersDePilier(APilier);
  std::stable_sort(paliers.begin(), paliers.end(),
                   [this](Cardinal a, Cardinal b) { return FPaliers->OrdreDePalier(a) < FPaliers->OrdreDePalier(b); });
  return paliers;
}

Integer TXiRelationPalierPilierDeCompetence_Base::ProchainOrdreDansPalier(Cardinal APalier) {
  const std::vector<Cardinal> relations = ListeParPalierBis(APalier);
  return relations.empty() ? 1 : OrdreDansPalier(relations.back()) + 1;
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::EnsembleDesRelations(
    std::initializer_list<std::pair<Cardinal, Cardinal>> APaliersPiliers) {
  TypeEnsembleCardinal relations;
  for (const auto& [palier, pilier] : APaliersPiliers)
    if (palier != 0 && pilier != 0)
      if (const Cardinal n = ChercherRelation(palier, pilier); n != 0) relations.Ajouter(n);
  return NumerosDeEnsemble(relations);
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence_Base::EnsemblePredefiniesPalier3() {
  const Cardinal p3 = FPaliers->NumeroPalier3();
  TypeEnsembleCardinal relations;
  if (p3 != 0)
    for (Cardinal pilier : FPiliers->ListePiliersSocleCommun())
      if (const Cardinal n = ChercherRelation(p3, pilier); n != 0) relations.Ajouter(n);
  return NumerosDeEnsemble(relations);
}

TypeModeIndexation TXiRelationPalierPilierDeCompetence::FiltreIdLPC(const TRelPalPil& AContenu) {
  return AContenu.IdLPC.empty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
}

Cardinal TXiRelationPalierPilierDeCompetence::ChercherParPalierOrdreDansPalier(Cardinal APalier, Integer AOrdre) {
  return ChercherPar(IndexPalierOrdre, &TRelPalPil::NumeroPalier, APalier, &TRelPalPil::OrdreDansPalier, AOrdre);
}

Cardinal TXiRelationPalierPilierDeCompetence::ChercherParIdLPC(const String& AId) {
  return AId.empty() ? 0 : ChercherPar(IndexIdLPC, &TRelPalPil::IdLPC, AId);
}

Cardinal TXiRelationPalierPilierDeCompetence::ChercherParCodeNOTANET(const String& ACode) {
  TypeParcoursIndexT<TRelPalPil> parcours;
  DebuterParcours(parcours);
  while (ParcoursSuivant(parcours))
    if (parcours.FArticle->Contenu.CodeNOTANET == ACode) return parcours.FNumero;
  return 0;
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence::ListePiliersDePalier(Cardinal APalier) {
  return PiliersDe(ListePar(IndexPalierPilier, &TRelPalPil::NumeroPalier, APalier));
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence::ListePiliersLectureSeuleDePalier(Cardinal APalier) {
  return PiliersDe(SelectionPar(
      IndexPalierOrdre, [](Cardinal, const TRelPalPil& ARelation) { return bool(ARelation.LectureSeule); },
      &TRelPalPil::NumeroPalier, APalier));
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence::EnsembleLectureSeuleDepuisXML() {
  std::vector<Cardinal> relations;
  for (Cardinal n : ListeNumerosArticles()) {
    const TRelPalPil* relation = ContenuSiExiste(*this, n);
    if (relation && relation->LectureSeule && relation->DepuisXML) relations.push_back(n);
  }
  return relations;
}

std::vector<Cardinal> TXiRelationPalierPilierDeCompetence::EnsemblePredefiniesPalier4Et5() {
  const Cardinal p4 = FPaliers->NumeroPalier4(), p5 = FPaliers->NumeroPalier5();
  const Cardinal infcom = FPiliers->NumeroPilierINFCOM(), lve = FPiliers->NumeroPilierLVEA2();
  return EnsembleDesRelations({{p4, infcom}, {p4, lve}, {p5, lve}});
}

}  // namespace ql
