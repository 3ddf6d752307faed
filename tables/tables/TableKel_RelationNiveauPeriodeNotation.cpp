#include "tables/tables/TableKel_RelationNiveauPeriodeNotation.h"

#include "tables/tables/TableKel_Niveau.h"
#include "tables/tables/TableKel_PeriodeNotation.h"

namespace ql {
using namespace OutilsTables;
using TRelNivPer = TypeRelationNiveauPeriodeNotation;
using ORelNivPer = TypeOrigineCreationRelationNiveauperiodeNotation;

TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base(TXiNiveau* ANiveaux,
                                                                             TXiPeriodeNotation* APeriodes)
    : FNiveaux(ANiveaux), FPeriodes(APeriodes) {
  IndexPeriodeNiveau = DeclarerIndex(true, {u"NumeroPeriodeNotation", u"NumeroNiveau"});
  IndexNiveauPeriode = DeclarerIndex(false, {u"NumeroNiveau", u"NumeroPeriodeNotation"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TRelNivPer&)>(this, &TXiRelationNiveauPeriodeNotation_Base::FiltreOrigineCreation));
}

void TXiRelationNiveauPeriodeNotation_Base::DeclarerReferences() {
  TXiClientServeur<TRelNivPer>::DeclarerReferences();
  DeclarerReference(u"NumeroNiveau", FNiveaux, false);
  DeclarerReference(u"NumeroPeriodeNotation", FPeriodes, false);
}

bool TXiRelationNiveauPeriodeNotation::EstModifiable(Cardinal ANumero) {
  const TRelNivPer* relation = ContenuSiExiste(*this, ANumero);
  return relation && Integer(relation->OrigineCreation) < 3;
}

void TXiRelationNiveauPeriodeNotation::InitialiserArticle(TRelNivPer& AContenu) {
  TXiRelationNiveauPeriodeNotation_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = ORelNivPer::OCRNPN_Utilisateur;
}

TypeModeIndexation TXiRelationNiveauPeriodeNotation::FiltreOrigineCreation(const TRelNivPer& AContenu) {
  return FiltreOriginePredefinie(AContenu.OrigineCreation, Integer(ORelNivPer::OCRNPN_Expl_TerminaleBacBlanc));
}

Cardinal TXiRelationNiveauPeriodeNotation::ChercherParPeriodeNotationNiveau(Cardinal APeriode, Cardinal ANiveau) {
  return ChercherPar(IndexPeriodeNiveau, &TRelNivPer::NumeroPeriodeNotation, APeriode, &TRelNivPer::NumeroNiveau, ANiveau);
}
std::vector<Cardinal> TXiRelationNiveauPeriodeNotation::ListeParNiveau(Cardinal ANiveau) {
  return ListePar(IndexNiveauPeriode, &TRelNivPer::NumeroNiveau, ANiveau);
}
std::vector<Cardinal> TXiRelationNiveauPeriodeNotation::ListeParPeriodeNotation(Cardinal APeriode) {
  return ListePar(IndexPeriodeNiveau, &TRelNivPer::NumeroPeriodeNotation, APeriode);
}

std::vector<Cardinal> TXiRelationNiveauPeriodeNotation::ArticlesParPeriodeNotation(Cardinal APeriode) {
  std::vector<Cardinal> niveaux;
  for (Cardinal n : ListeParPeriodeNotation(APeriode)) niveaux.push_back(Champ(*this, n, &TRelNivPer::NumeroNiveau));
  return niveaux;
}

String TXiRelationNiveauPeriodeNotation::LibellesNiveauxParPeriodeNotation(Cardinal APeriode) {
  String libelles;
  for (Cardinal niveau : ArticlesParPeriodeNotation(APeriode)) {
    if (!libelles.empty()) libelles += u",";
    libelles += FNiveaux->LibelleNiveau(niveau, false);
  }
  return libelles;
}

ORelNivPer TXiRelationNiveauPeriodeNotation::OrigineRelation(TypeOrigineCreationNiveau AOrigineNiveau,
                                                      TypeOrigineCreationPeriodeNotation AOriginePeriode) {
  using OPeriodeN2 = TypeOrigineCreationPeriodeNotation;
  if (AOrigineNiveau == TypeOrigineCreationNiveau::OCN_Pre_3EME && AOriginePeriode == OPeriodeN2::OCPN_Expl_BrevetBlanc)
    return ORelNivPer::OCRNPN_Expl_3iemeBrevetBlanc;
  if (AOrigineNiveau == TypeOrigineCreationNiveau::OCN_Pre_TERMINALE && AOriginePeriode == OPeriodeN2::OCPN_Expl_BacBlanc)
    return ORelNivPer::OCRNPN_Expl_TerminaleBacBlanc;
  return ORelNivPer::OCRNPN_Utilisateur;
}

}  // namespace ql
