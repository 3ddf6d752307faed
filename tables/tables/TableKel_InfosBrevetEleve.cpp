#include "tables/tables/TableKel_InfosBrevetEleve.h"

#include <algorithm>

#include "tables/tables/TableKel_AvisChefDEtablissement.h"
#include "tables/tables/TableKel_Eleve.h"
#include "tables/tables/TableKel_NiveauDAcquisition.h"
#include "tables/tables/TableKel_Palier.h"
#include "tables/tables/TableKel_RelationElevePilierDeCompetence.h"

namespace ql {
using namespace OutilsTables;
using TInfBrev = TypeInfosBrevetEleve;

TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base(TXiAvisChefDEtablissement* AAvis, TXiEleve* AEleves,
                                                   TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
                                                   TXiRelationElevePilierDeCompetence* ARelationsPilier)
    : FAvis(AAvis), FEleves(AEleves), FNiveaux(ANiveaux), FPaliers(APaliers), FRelationsPilier(ARelationsPilier) {
  IndexElevePalier = DeclarerIndex(true, {u"NumeroEleve", u"NumeroPalier"});
  IndexAvis = DeclarerIndex(false, {u"NumeroAvisChefDEtablissement"});
  IndexNiveauSocle = DeclarerIndex(false, {u"NumeroNiveauDAcquisitionSocle"});
  IndexPalier = DeclarerIndex(false, {u"NumeroPalier"});
  IndexRelationElevePilier = DeclarerIndex(false, {u"NumeroRelationElevePilier"});
}

void TXiInfosBrevetEleve_Base::DeclarerReferences() {
  TXiClientServeur<TInfBrev>::DeclarerReferences();
  DeclarerReference(u"NumeroAvisChefDEtablissement", FAvis, true);
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroNiveauDAcquisitionSocle", FNiveaux, true);
  DeclarerReference(u"NumeroPalier", FPaliers, false);
  DeclarerReference(u"NumeroRelationElevePilier", FRelationsPilier, true);
}

Cardinal TXiInfosBrevetEleve_Base::ChercherParElevePalier(Cardinal AEleve, Cardinal APalier) {
  return ChercherPar(IndexElevePalier, &TInfBrev::NumeroEleve, AEleve, &TInfBrev::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiInfosBrevetEleve_Base::ListeParAvisChefDEtablissement(Cardinal AAvis) {
  return ListePar(IndexAvis, &TInfBrev::NumeroAvisChefDEtablissement, AAvis);
}

void TXiInfosBrevetEleve::InitialiserArticle(TInfBrev& AContenu) { TXiInfosBrevetEleve_Base::InitialiserArticle(AContenu); }

Cardinal TXiInfosBrevetEleve::NumeroInfosPalier3(Cardinal AEleve) {
  const Cardinal p3 = FPaliers->NumeroPalier3();
  return p3 == 0 ? 0 : ChercherParElevePalier(AEleve, p3);
}

std::vector<Cardinal> TXiInfosBrevetEleve::ListeParEleve(Cardinal AEleve) {
  return ListePar(IndexElevePalier, &TInfBrev::NumeroEleve, AEleve);
}

std::vector<Cardinal> TXiInfosBrevetEleve::ListeParPalier(Cardinal APalier) {
  return ListePar(IndexPalier, &TInfBrev::NumeroPalier, APalier);
}

std::vector<Cardinal> TXiInfosBrevetEleve::ListeParNiveauDAcquisitionSocle(Cardinal ANiveau) {
  return ListePar(IndexNiveauSocle, &TInfBrev::NumeroNiveauDAcquisitionSocle, ANiveau);
}

std::vector<Cardinal> TXiInfosBrevetEleve::ListeParRelationElevePilier(Cardinal ARelation) {
  return ListePar(IndexRelationElevePilier, &TInfBrev::NumeroRelationElevePilier, ARelation);
}

Cardinal TXiInfosBrevetEleve::NumeroRelationElevePilierDeElevePalier(Cardinal AEleve, Cardinal APalier) {
  if (AEleve == 0 || APalier == 0) return 0;
  return Champ(*this, ChercherParElevePalier(AEleve, APalier), &TInfBrev::NumeroRelationElevePilier);
}

Cardinal TXiInfosBrevetEleve::NumeroServiceDeRelationPilier(Cardinal AEleve, Cardinal APalier) {
  return Champ(*FRelationsPilier, NumeroRelationElevePilierDeElevePalier(AEleve, APalier),
               &TypeRelationElevePilierDeCompetence::NumeroService);
}

Cardinal TXiInfosBrevetEleve::NumeroRelationElevePilierPalier3(Cardinal AEleve) {
  return NumeroRelationElevePilierDeElevePalier(AEleve, FPaliers->NumeroPalier3());
}

Cardinal TXiInfosBrevetEleve::NumeroServiceDeRelationPilierPalier3(Cardinal AEleve) {
  return NumeroServiceDeRelationPilier(AEleve, FPaliers->NumeroPalier3());
}

std::vector<Cardinal> TXiInfosBrevetEleve::ListeRelationsElevePilierPalier3(const std::vector<Cardinal>& AEleves) {
  std::vector<Cardinal> relations;
  for (Cardinal eleve : AEleves)
    if (const Cardinal r = NumeroRelationElevePilierPalier3(eleve); r != 0) relations.push_back(r);
  return relations;
}

template <typename M>
M TXiInfosBrevetEleve::ChampPalier3(Cardinal AEleve, M TInfBrev::*AChamp) {
  return Champ(*this, NumeroInfosPalier3(AEleve), AChamp);
}

Cardinal TXiInfosBrevetEleve::NumeroAvisChefDEtablissementPalier3(Cardinal AEleve) {
  return ChampPalier3(AEleve, &TInfBrev::NumeroAvisChefDEtablissement);
}

std::vector<Cardinal> TXiInfosBrevetEleve::ListeAvisChefDEtablissementPalier3(const std::vector<Cardinal>& AEleves) {
  std::vector<Cardinal> avis;
  for (Cardinal eleve : AEleves)
    if (const Cardinal n = NumeroInfosPalier3(eleve); n != 0) avis.push_back(Champ(*this, n, &TInfBrev::NumeroAvisChefDEtablissement));
  return avis;
}

Cardinal TXiInfosBrevetEleve::EvaluationA2LangueRegionalePalier3(Cardinal AEleve) {
  return ChampPalier3(AEleve, &TInfBrev::EvaluationA2LangueRegionale);
}

std::vector<Cardinal> TXiInfosBrevetEleve::ListeEvaluationsA2LangueRegionalePalier3(
    const std::vector<Cardinal>& AEleves) {
  std::vector<Cardinal> valeurs;
  for (Cardinal eleve : AEleves) {
    const Cardinal v = EvaluationA2LangueRegionalePalier3(eleve);
    if (std::find(valeurs.begin(), valeurs.end(), v) == valeurs.end()) valeurs.push_back(v);
  }
  return valeurs;
}

TDateTime TXiInfosBrevetEleve::DateAttestationSoclePalier3(Cardinal AEleve) {
  return ChampPalier3(AEleve, &TInfBrev::DateAttestationSocle);
}

bool TXiInfosBrevetEleve::RelationAvecAttestationSocle(Cardinal ARelation) {
  if (ARelation == 0) return false;
  for (Cardinal n : ListeParRelationElevePilier(ARelation)) {
    const TInfBrev* infos = ContenuSiExiste(*this, n);
    if (infos && infos->NumeroNiveauDAcquisitionSocle != 0 && infos->DateAttestationSocle.Valeur > 0) return true;
  }
  return false;
}

}  // namespace ql
