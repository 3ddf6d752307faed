// Which week alternation a calendar period stands for, for a calendar or for every calendar.
// The default link (the empty alternation over the whole year, no calendar) cannot be deleted.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "foundation/core/EnsembleCardinal.h"
#include "foundation/values/Domaine.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;

enum class TypeOrigineCreationRAPCC : Byte {
  OCRAPCC_Utilisateur,
  OCRAPCC_Vide,
  OCRAPCC_Pre_AltVidePeAnnuelle,
  OCRAPCC_Pre_AltVidePeriode,
  OCRAPCC_Expl_AltAnnuellesPeAnnuelle,
  OCRAPCC_Expl_Trimestrielles,
  OCRAPCC_Expl_Semestrielles,
  OCRAPCC_Expl_Hebdo
};
QL_ENUM(TypeOrigineCreationRAPCC, OCRAPCC_Utilisateur, OCRAPCC_Vide, OCRAPCC_Pre_AltVidePeAnnuelle,
        OCRAPCC_Pre_AltVidePeriode, OCRAPCC_Expl_AltAnnuellesPeAnnuelle, OCRAPCC_Expl_Trimestrielles,
        OCRAPCC_Expl_Semestrielles, OCRAPCC_Expl_Hebdo)

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  Cardinal Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation{};
  Cardinal NumeroAlternance = 0;
  Cardinal NumeroPeriodeCalendrier = 0;
  Cardinal NumeroCalendrier = 0;  // 0: no particular calendar
};
QL_RECORD(TypeRelationAlternancePeriodeCalendrierCalendrier, Ident, OrigineCreation, NumeroAlternance,
          NumeroPeriodeCalendrier, NumeroCalendrier)

class TXiRelationAlternancePeriodeCalendrierCalendrier_Base
    : public TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier> {
  QL_CLASS(TXiRelationAlternancePeriodeCalendrierCalendrier_Base,
           TXiClientServeur<TypeRelationAlternancePeriodeCalendrierCalendrier>)

 public:
  TXiRelationAlternancePeriodeCalendrierCalendrier_Base(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers,
                                                        TXiPeriodeCalendrier* APeriodes);
  void DeclarerReferences() override;
  virtual TypeModeIndexation FiltreOrigineCreation(const TypeRelationAlternancePeriodeCalendrierCalendrier& AContenu) = 0;

 protected:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodes;
  using TIndex = TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>;
  TIndex* IndexAlternanceCalendrierPeriode;  // U (NumeroAlternance, NumeroCalendrier, NumeroPeriodeCalendrier)
  TIndex* IndexCalendrierPeriode;            // N (NumeroCalendrier, NumeroPeriodeCalendrier)
  TIndex* IndexPeriodeCalendrier;            // N (NumeroPeriodeCalendrier, NumeroCalendrier)
  TIndex* IndexOrigine;                      // by filter (OrigineCreation)
};

class TXiRelationAlternancePeriodeCalendrierCalendrier
    : public TXiAvecArticleParDefaut<TXiRelationAlternancePeriodeCalendrierCalendrier_Base, true> {
  QL_CLASS(TXiRelationAlternancePeriodeCalendrierCalendrier, TXiRelationAlternancePeriodeCalendrierCalendrier_Base)

 public:
  // No single alternation for a period.
  static constexpr Cardinal AucuneAlternance = 2147483647;

  using TXiAvecArticleParDefaut<TXiRelationAlternancePeriodeCalendrierCalendrier_Base, true>::TXiAvecArticleParDefaut;

  // The empty alternation over the default period, no calendar.
  void InitialiserArticle(TypeRelationAlternancePeriodeCalendrierCalendrier& AContenu) override;
  // The empty link once (unique), the generated ones (not unique); the user's stay out.
  TypeModeIndexation FiltreOrigineCreation(const TypeRelationAlternancePeriodeCalendrierCalendrier& AContenu) override;

  std::vector<Cardinal> ListeParAlternance(Cardinal AAlternance);
  // By period.
  std::vector<Cardinal> ListeParCalendrier(Cardinal ACalendrier);
  // By calendar.
  std::vector<Cardinal> ListeParPeriodeCalendrier(Cardinal APeriode);
  std::vector<Cardinal> ListeParPeriodeEtCalendrier(Cardinal APeriode, Cardinal ACalendrier);
  bool ExisteParPeriodeEtCalendrier(Cardinal APeriode, Cardinal ACalendrier);
  std::vector<Cardinal> ListeParAlternanceCalendrier(Cardinal AAlternance, Cardinal ACalendrier);
  Integer NombreParAlternanceCalendrier(Cardinal AAlternance, Cardinal ACalendrier);
  Cardinal ChercherParAlternancePeriodeCalendrier(Cardinal AAlternance, Cardinal APeriode, Cardinal ACalendrier);
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationRAPCC AOrigine);
  // The weeks of the periods of all the alternation's links.
  TypeDomaine DomaineDeLAlternance(Cardinal AAlternance);
  // 0 stands for the links without calendar.
  TypeEnsembleCardinal CalendriersDeLaPeriode(Cardinal APeriode);
  // AMode 1 leaves the default period out, 0 when another period is listed, 2 keeps it.
  TypeEnsembleCardinal PeriodesDuCalendrier(Cardinal ACalendrier, Integer AMode);
  Integer NombrePeriodesDuCalendrier(Cardinal ACalendrier, Integer AMode) {
    return PeriodesDuCalendrier(ACalendrier, AMode).Count();
  }
  // The calendar's periods that belong to no other calendar.
  TypeEnsembleCardinal PeriodesPropresAuCalendrier(Cardinal ACalendrier);
  // The alternations of the period's links in the calendar that have no other link in it.
  std::vector<Cardinal> AlternancesPropresAPeriode(Cardinal APeriode, Cardinal ACalendrier);
  // The single proper alternation; the predefined half-period one when the period's proper
  // alternations are those of the whole year; AucuneAlternance otherwise.
  Cardinal AlternanceDeLaPeriode(Cardinal APeriode, Cardinal ACalendrier);
};

}  // namespace ql
