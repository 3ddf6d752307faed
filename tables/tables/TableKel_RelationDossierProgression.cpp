#include "tables/tables/TableKel_RelationDossierProgression.h"

#include "tables/tables/TableKel_DossierProgression.h"

namespace ql {
using namespace OutilsTables;
using TRDP = TypeRelationDossierProgression;

TXiRelationDossierProgression_Base::TXiRelationDossierProgression_Base(TXiDossierProgression* ADossiers)
    : FDossiers(ADossiers) {
  IndexPereFils = DeclarerIndex(true, {u"NumeroPere", u"NumeroFils"});
  IndexFils = DeclarerIndex(true, {u"NumeroFils"});
  IndexPereOrdre = DeclarerIndex(false, {u"NumeroPere", u"Ordre"});
}

void TXiRelationDossierProgression_Base::DeclarerReferences() {
  TXiClientServeur<TRDP>::DeclarerReferences();
  DeclarerReference(u"NumeroFils", FDossiers, false);
  DeclarerReference(u"NumeroPere", FDossiers, false);
}

std::vector<Cardinal> TXiRelationDossierProgression_Base::ArticlesParPere(Cardinal ADossier) {
  std::vector<Cardinal> fils;
  for (Cardinal n : ListePar(IndexPereFils, &TRDP::NumeroPere, ADossier)) fils.push_back(Champ(*this, n, &TRDP::NumeroFils));
  return fils;
}

std::vector<Cardinal> TXiRelationDossierProgression_Base::ListeParFils(Cardinal ADossier) {
  return ListePar(IndexFils, &TRDP::NumeroFils, ADossier);
}

bool TXiRelationDossierProgression_Base::EstDossierRacine(Cardinal ADossier) {
  return ChercherPar(IndexFils, &TRDP::NumeroFils, ADossier) == 0;
}

Cardinal TXiRelationDossierProgression::ChercherParPereFils(Cardinal APere, Cardinal AFils) {
  return ChercherPar(IndexPereFils, &TRDP::NumeroPere, APere, &TRDP::NumeroFils, AFils);
}

Cardinal TXiRelationDossierProgression::ChercherParFils(Cardinal ADossier) {
  return ChercherPar(IndexFils, &TRDP::NumeroFils, ADossier);
}

std::vector<Cardinal> TXiRelationDossierProgression::ListeParPere(Cardinal ADossier) {
  return ListePar(IndexPereOrdre, &TRDP::NumeroPere, ADossier);
}

std::vector<Cardinal> TXiRelationDossierProgression::ListeParPereAPartirDeOrdre(Cardinal ADossier, Integer AOrdre) {
  return SelectionPar(
      IndexPereOrdre, [AOrdre](Cardinal, const TRDP& ARelation) { return ARelation.Ordre >= AOrdre; },
      &TRDP::NumeroPere, ADossier);
}

std::vector<Cardinal> TXiRelationDossierProgression::DossiersFilsDePere(Cardinal ADossier) {
  std::vector<Cardinal> fils;
  for (Cardinal n : ListeParPere(ADossier)) fils.push_back(NumeroFilsDeRelation(n));
  return fils;
}

Integer TXiRelationDossierProgression::OrdreMaxParPere(Cardinal ADossier) {
  const std::vector<Cardinal> relations = ListeParPere(ADossier);
  return relations.empty() ? 0 : OrdreDeRelation(relations.back());
}

bool TXiRelationDossierProgression::EstDescendantDe(Cardinal A, Cardinal B) {
  // Each step climbs one relation: in a forest there are never more steps than relations.
  for (Integer pas = NombreArticles(); A != 0 && B != 0 && pas >= 0; --pas) {
    if (ChercherParPereFils(B, A) != 0) return true;
    A = PereDeDossier(A);
  }
  return false;
}

}  // namespace ql
