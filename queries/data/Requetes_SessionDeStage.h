// The date periods of an internship session.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"
#include "foundation/containers/Type_IntervalDatetime.h"

namespace ql {

class TXiSessionDeStage;
class TXiDatesSession;
class TParametresAnnee;

class TRequetesSessionDeStage : public TRequetesXi {
  QL_CLASS(TRequetesSessionDeStage, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesSessionDeStage(TXiSessionDeStage* ASessions, TXiDatesSession* ADatesSession,
                          TParametresAnnee* AParametresAnnee)
      : FSessions(ASessions), FDatesSession(ADatesSession), FParametresAnnee(AParametresAnnee) {}

  // In the table's order.
  void GetPeriodesDeLaSession(Cardinal ASession, std::vector<TypeIntervalDatetime>& APeriodes) const;
  // Those ending after the first day of the school year.
  void GetPeriodesDeLaSessionDansLAnnee(Cardinal ASession, std::vector<TypeIntervalDatetime>& APeriodes) const;

 private:
  TXiSessionDeStage* FSessions;
  TXiDatesSession* FDatesSession;
  TParametresAnnee* FParametresAnnee;
};

}  // namespace ql
