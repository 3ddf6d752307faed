// Week domains: the weeks entirely closed (no worked day is a school day), kept in a cache until
// told that the grid, the year's dates or the holidays changed, and the calendar periods that
// meet a set of weeks.
#pragma once

#include "engine/tables/BaseXi.h"
#include "foundation/values/Domaine.h"

namespace ql {

class TXiCalendrier;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiJourFerie;
class TParametresAnnee;
class TParametresGrille;
class TParametresConfiguration;

class TRequetesDomaines : public TRequetesXi {
  QL_CLASS(TRequetesDomaines, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesDomaines(TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
                    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations, TXiJourFerie* AJoursFeries,
                    TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                    TParametresConfiguration* AParametresConfiguration);

  // The union of the periods (of the calendar, or of every calendar for 0) sharing a week with
  // the domain; the whole year when that covers the year's weeks.
  void GetDomaineDesPeriodes(const TypeDomaine& ADomaine, Cardinal ACalendrier, TypeDomaine& AResultat);
  // Computed at the first use after an invalidation.
  void GetSemainesFermees(TypeDomaine& AResultat);
  // Weeks 1 to 52 of the domain that are not closed.
  Integer NombreSemainesOuvertes(const TypeDomaine& ADomaine);
  // The previous validity of the cache.
  bool InvaliderCache();
  // Moves the A-week part and the B-week part of a domain by ADecalage weeks (source week i goes
  // to target week i - (ADecalage - 1)), keeping them apart. Both lengths are counts of weeks
  // from week 1 (the source's weeks that are read, the target's weeks that may be written),
  // taken within 0..52. Target weeks the source does not reach (before it for ADecalage <= 0,
  // after it when the source is shorter) alternate A and B, each kind copying whether the source
  // holds the year's first (before) or last (after) week of that kind.
  void RepartirSemainesAB(Integer ADecalage, Integer ALongueurCible, TypeDomaine& AResultatB,
                          TypeDomaine& AResultatA, const TypeDomaine& ASourceB, const TypeDomaine& ASourceA,
                          Integer ALongueurSource) const;

 private:
  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelations;
  TXiJourFerie* FJoursFeries;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
  TParametresConfiguration* FParametresConfiguration;
  TypeDomaine FSemainesFermees;
  bool FCacheValide = false;

  void CalculerSemainesFermees();
};

}  // namespace ql
