// Coefficient sets: named alternative sets of subject coefficients of one class for one grading
// period. A name is unique within a class and a period.
#pragma once

#include <vector>

#include "engine/tables/Xi.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

class TXiClasse;
class TXiPeriodeNotation;

struct TypeJeuCoefficient {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroPeriodeNotation = 0;
  String Libelle;
};
QL_RECORD(TypeJeuCoefficient, Ident, NumeroClasse, NumeroPeriodeNotation, Libelle)

class TXiJeuCoefficient_Base : public TXiClientServeur<TypeJeuCoefficient> {
  QL_CLASS(TXiJeuCoefficient_Base, TXiClientServeur<TypeJeuCoefficient>)

 public:
  TXiJeuCoefficient_Base(TXiClasse* AClasses, TXiPeriodeNotation* APeriodes);
  void DeclarerReferences() override;

  TXiClasse* FClasses;
  TXiPeriodeNotation* FPeriodes;

 protected:
  TIndexComparaison<TypeJeuCoefficient>* IndexClassePeriodeLibelle;  // U (NumeroClasse, NumeroPeriodeNotation, Libelle)
  TIndexComparaison<TypeJeuCoefficient>* IndexPeriode;               // N (NumeroPeriodeNotation)
};

class TXiJeuCoefficient : public TXiJeuCoefficient_Base {
  QL_CLASS(TXiJeuCoefficient, TXiJeuCoefficient_Base)

 public:
  using TXiJeuCoefficient_Base::TXiJeuCoefficient_Base;

  // By period, then name.
  std::vector<Cardinal> ListeParClasse(Cardinal AClasse);
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
};

}  // namespace ql
