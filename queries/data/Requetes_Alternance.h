// The named alternation that describes a course's weeks, and the numerator of a week set.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/values/Domaine.h"

namespace ql {

class TXiAlternance;
class TXiCalendrier;
class TXiCours;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
struct TypeCours;

class TRequetesAlternance : public TRequetesXi {
  QL_CLASS(TRequetesAlternance, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesAlternance(TXiAlternance* AAlternances, TXiCalendrier* ACalendriers, TXiCours* ACours,
                      TXiRelationAlternancePeriodeCalendrierCalendrier* ARelations)
      : FAlternances(AAlternances), FCalendriers(ACalendriers), FCours(ACours), FRelations(ARelations) {}

  // The predefined empty alternation unless one of the course's calendar describes its weeks
  // with the frequencies its period implies (or the most of them).
  Cardinal GetAlternanceDuCours(const TypeCours& ACours) const;
  // The numerator of the first weekly alternation of exactly those weeks linked to the calendar;
  // 0 when none.
  Cardinal GetNumerateurDeDomaine(const TypeDomaine& ADomaine, Cardinal ACalendrier) const;

 private:
  TXiAlternance* FAlternances;
  TXiCalendrier* FCalendriers;
  TXiCours* FCours;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelations;

  // The alternations of exactly that domain linked to the calendar, by code (the order of the
  // table's index on domain and code).
  std::vector<Cardinal> AlternancesDuDomaine(const TypeDomaine& ADomaine, Cardinal ACalendrier) const;
};

}  // namespace ql
