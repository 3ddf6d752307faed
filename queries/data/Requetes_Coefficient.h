// The general coefficient of a service's subject for a class, a period and a coefficient set, or
// for a simulation.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiPeriodeNotation;
class TXiService;
class TXiCoefficientGeneral;

class TRequetesCoefficient : public TRequetesXi {
  QL_CLASS(TRequetesCoefficient, TRequetesXi)

 public:
  // Nothing is owned.
  TRequetesCoefficient(TXiPeriodeNotation* APeriodes, TXiService* AServices, TXiCoefficientGeneral* ACoefficients)
      : FPeriodes(APeriodes), FServices(AServices), FCoefficients(ACoefficients) {}

  // The general-coefficient record that applies; 0 when none. The predefined periods (and 0)
  // read the coefficients of the first trimester.
  Cardinal GetRelationCoefficientGeneral(Cardinal AService, Cardinal ASimulation, Cardinal APeriode,
                                         Cardinal AJeuCoefficient);
  // That record's coefficient; 256 (1.00) when none.
  Word GetCoefficientGeneralDuService(Cardinal AService, Cardinal ASimulation, Cardinal APeriode,
                                      Cardinal AJeuCoefficient);

 private:
  TXiPeriodeNotation* FPeriodes;
  TXiService* FServices;
  TXiCoefficientGeneral* FCoefficients;
};

}  // namespace ql
