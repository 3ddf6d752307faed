#include "queries/data/Requetes_Coefficient.h"

#include "tables/tables/TableKel_CoefficientGeneral.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_Service.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

Cardinal TRequetesCoefficient::GetRelationCoefficientGeneral(Cardinal AService, Cardinal ASimulation, Cardinal APeriode,
                                                             Cardinal AJeuCoefficient) {
  Cardinal periode = APeriode;
  FPeriodes->PeriodeParDefaut(periode);
  if (periode == 0) return 0;
  Cardinal rattache = FServices->NumeroServiceRattachement(AService);
  if (rattache == 0) rattache = AService;
  const TypeService* service = OutilsTables::ContenuSiExiste(*FServices, rattache);
  if (!service) return 0;
  if (ASimulation != 0)
    return FCoefficients->ChercherParMatiereSimulation(FServices->NumeroMatiereDuService(rattache), ASimulation);
  if (AJeuCoefficient != 0 || service->NumeroClasse != 0) {
    if (service->NumeroClasse == 0) return 0;
    return FCoefficients->ChercherParMatiereClasseJeuSimulationPeriode(FServices->NumeroMatiereDuService(AService),
                                                                      service->NumeroClasse, AJeuCoefficient, 0,
                                                                      periode);
  }
  // A group service: its children must all resolve to one and the same record.
  Cardinal commun = 0;
  for (Cardinal fils : FServices->ListeServicesFils(rattache)) {
    const Cardinal trouve = FCoefficients->ChercherParMatiereClasseJeuSimulationPeriode(
        FServices->NumeroMatiereDuService(fils), FServices->NumeroClasse(fils), 0, 0, periode);
    if (trouve == 0 || (commun != 0 && trouve != commun)) return 0;
    commun = trouve;
  }
  return commun;
}

Word TRequetesCoefficient::GetCoefficientGeneralDuService(Cardinal AService, Cardinal ASimulation, Cardinal APeriode,
                                                          Cardinal AJeuCoefficient) {
  const Cardinal relation = GetRelationCoefficientGeneral(AService, ASimulation, APeriode, AJeuCoefficient);
  return relation != 0 ? OutilsTables::Champ(*FCoefficients, relation, &TypeCoefficientGeneral::Coefficient) : Word(256);
}

}  // namespace ql
