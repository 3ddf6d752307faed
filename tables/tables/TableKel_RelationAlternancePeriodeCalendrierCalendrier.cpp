#include "tables/tables/TableKel_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

#include "tables/tables/TableKel_Alternance.h"
#include "tables/tables/TableKel_Calendrier.h"
#include "tables/tables/TableKel_PeriodeCalendrier.h"

namespace ql {
using namespace OutilsTables;
using TRAPCC = TypeRelationAlternancePeriodeCalendrierCalendrier;
using TXiRAPCC = TXiRelationAlternancePeriodeCalendrierCalendrier;

TXiRelationAlternancePeriodeCalendrierCalendrier_Base::TXiRelationAlternancePeriodeCalendrierCalendrier_Base(
    TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes)
    : FAlternances(AAlternances), FCalendriers(ACalendriers), FPeriodes(APeriodes) {
  IndexAlternanceCalendrierPeriode =
      DeclarerIndex(true, {u"NumeroAlternance", u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  IndexCalendrierPeriode = DeclarerIndex(false, {u"NumeroCalendrier", u"NumeroPeriodeCalendrier"});
  IndexPeriodeCalendrier = DeclarerIndex(false, {u"NumeroPeriodeCalendrier", u"NumeroCalendrier"});
  IndexOrigine = DeclarerIndexFiltreMethode(
      {u"OrigineCreation"},
      Delegate<TypeModeIndexation(const TRAPCC&)>(
          this, &TXiRelationAlternancePeriodeCalendrierCalendrier_Base::FiltreOrigineCreation));
}

void TXiRelationAlternancePeriodeCalendrierCalendrier_Base::DeclarerReferences() {
  TXiClientServeur<TRAPCC>::DeclarerReferences();
  DeclarerReference(u"NumeroAlternance", FAlternances, false);
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReference(u"NumeroPeriodeCalendrier", FPeriodes, false);
}

void TXiRAPCC::InitialiserArticle(TRAPCC& AContenu) {
  TXiRelationAlternancePeriodeCalendrierCalendrier_Base::InitialiserArticle(AContenu);
  AContenu.OrigineCreation = TypeOrigineCreationRAPCC::OCRAPCC_Utilisateur;
  AContenu.NumeroAlternance = FAlternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Vide);
  AContenu.NumeroPeriodeCalendrier = FPeriodes->NumeroArticleParDefaut();
  AContenu.NumeroCalendrier = 0;
}

TypeModeIndexation TXiRAPCC::FiltreOrigineCreation(const TRAPCC& AContenu) {
  const Integer origine = Integer(AContenu.OrigineCreation);
  if (origine == Integer(TypeOrigineCreationRAPCC::OCRAPCC_Vide)) return TypeModeIndexation::modeUnique;
  return origine >= 2 && origine <= 7 ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeNonIndexe;
}

std::vector<Cardinal> TXiRAPCC::ListeParAlternance(Cardinal AAlternance) {
  return ListePar(IndexAlternanceCalendrierPeriode, &TRAPCC::NumeroAlternance, AAlternance);
}

std::vector<Cardinal> TXiRAPCC::ListeParCalendrier(Cardinal ACalendrier) {
  return ListePar(IndexCalendrierPeriode, &TRAPCC::NumeroCalendrier, ACalendrier);
}

std::vector<Cardinal> TXiRAPCC::ListeParPeriodeCalendrier(Cardinal APeriode) {
  return ListePar(IndexPeriodeCalendrier, &TRAPCC::NumeroPeriodeCalendrier, APeriode);
}

std::vector<Cardinal> TXiRAPCC::ListeParPeriodeEtCalendrier(Cardinal APeriode, Cardinal ACalendrier) {
  return ListePar(IndexCalendrierPeriode, &TRAPCC::NumeroCalendrier, ACalendrier, &TRAPCC::NumeroPeriodeCalendrier,
                  APeriode);
}

bool TXiRAPCC::ExisteParPeriodeEtCalendrier(Cardinal APeriode, Cardinal ACalendrier) {
  return ChercherPar(IndexCalendrierPeriode, &TRAPCC::NumeroCalendrier, ACalendrier, &TRAPCC::NumeroPeriodeCalendrier,
                     APeriode) != 0;
}

std::vector<Cardinal> TXiRAPCC::ListeParAlternanceCalendrier(Cardinal AAlternance, Cardinal ACalendrier) {
  return ListePar(IndexAlternanceCalendrierPeriode, &TRAPCC::NumeroAlternance, AAlternance, &TRAPCC::NumeroCalendrier,
                  ACalendrier);
}

Integer TXiRAPCC::NombreParAlternanceCalendrier(Cardinal AAlternance, Cardinal ACalendrier) {
  return CompterPar(IndexAlternanceCalendrierPeriode, &TRAPCC::NumeroAlternance, AAlternance, &TRAPCC::NumeroCalendrier,
                    ACalendrier);
}

Cardinal TXiRAPCC::ChercherParAlternancePeriodeCalendrier(Cardinal AAlternance, Cardinal APeriode,
                                                         Cardinal ACalendrier) {
  return ChercherPar(IndexAlternanceCalendrierPeriode, &TRAPCC::NumeroAlternance, AAlternance,
                     &TRAPCC::NumeroCalendrier, ACalendrier, &TRAPCC::NumeroPeriodeCalendrier, APeriode);
}

Cardinal TXiRAPCC::ChercherParOrigineCreation(TypeOrigineCreationRAPCC AOrigine) {
  return ChercherPar(IndexOrigine, &TRAPCC::OrigineCreation, AOrigine);
}

TypeDomaine TXiRAPCC::DomaineDeLAlternance(Cardinal AAlternance) {
  TypeDomaine domaine;
  for (Cardinal n : ListeParAlternance(AAlternance))
    domaine += Champ(*FPeriodes, Champ(*this, n, &TRAPCC::NumeroPeriodeCalendrier), &TypePeriodeCalendrier::DomainePeriode);
  return domaine;
}

TypeEnsembleCardinal TXiRAPCC::CalendriersDeLaPeriode(Cardinal APeriode) {
  TypeEnsembleCardinal calendriers;
  for (Cardinal n : ListeParPeriodeCalendrier(APeriode)) calendriers.Ajouter(Champ(*this, n, &TRAPCC::NumeroCalendrier));
  return calendriers;
}

TypeEnsembleCardinal TXiRAPCC::PeriodesDuCalendrier(Cardinal ACalendrier, Integer AMode) {
  TypeEnsembleCardinal periodes;
  for (Cardinal n : ListeParCalendrier(ACalendrier)) periodes.Ajouter(Champ(*this, n, &TRAPCC::NumeroPeriodeCalendrier));
  if (AMode == 1 || (AMode == 0 && periodes.Count() > 1)) periodes.Supprimer(FPeriodes->NumeroArticleParDefaut());
  return periodes;
}

TypeEnsembleCardinal TXiRAPCC::PeriodesPropresAuCalendrier(Cardinal ACalendrier) {
  TypeEnsembleCardinal propres;
  for (Cardinal periode : PeriodesDuCalendrier(ACalendrier, 2))
    if (CalendriersDeLaPeriode(periode).Count() == 1) propres.Ajouter(periode);
  return propres;
}

std::vector<Cardinal> TXiRAPCC::AlternancesPropresAPeriode(Cardinal APeriode, Cardinal ACalendrier) {
  std::vector<Cardinal> alternances;
  for (Cardinal n : ListeParPeriodeCalendrier(APeriode)) {
    const TRAPCC& lien = *ContenuSiExiste(*this, n);
    if (lien.NumeroCalendrier == ACalendrier && NombreParAlternanceCalendrier(lien.NumeroAlternance, ACalendrier) == 1)
      alternances.push_back(lien.NumeroAlternance);
  }
  return alternances;
}

Cardinal TXiRAPCC::AlternanceDeLaPeriode(Cardinal APeriode, Cardinal ACalendrier) {
  std::vector<Cardinal> propres = AlternancesPropresAPeriode(APeriode, ACalendrier);
  if (propres.size() == 1) return propres.front();
  std::vector<Cardinal> annee = AlternancesPropresAPeriode(FPeriodes->NumeroArticleParDefaut(), 0);
  std::sort(propres.begin(), propres.end());
  std::sort(annee.begin(), annee.end());
  return propres == annee ? FAlternances->NumeroAlternancePredefinie(TypeOrigineCreationAlternance::OCA_Pre_H)
                          : AucuneAlternance;
}

}  // namespace ql
