#include "queries/data/Requetes_SessionDeStage.h"

#include "tables/parameters/ParametresKel_Annee.h"
#include "tables/tables/TableKel_DatesSession.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

void TRequetesSessionDeStage::GetPeriodesDeLaSession(Cardinal ASession,
                                                     std::vector<TypeIntervalDatetime>& APeriodes) const {
  APeriodes.clear();
  if (ASession == 0) return;
  for (Cardinal n : FDatesSession->ListeParSession(ASession)) {
    const TypeDatesSession* d = OutilsTables::ContenuSiExiste(*FDatesSession, n);
    if (d) APeriodes.push_back({d->DateDebut, d->DateFin});
  }
}

void TRequetesSessionDeStage::GetPeriodesDeLaSessionDansLAnnee(Cardinal ASession,
                                                               std::vector<TypeIntervalDatetime>& APeriodes) const {
  GetPeriodesDeLaSession(ASession, APeriodes);
  const TDateTime premier = FParametresAnnee->PremiereDate();
  std::erase_if(APeriodes, [&](const TypeIntervalDatetime& p) { return !(p.DateFin > premier); });
}

}  // namespace ql
