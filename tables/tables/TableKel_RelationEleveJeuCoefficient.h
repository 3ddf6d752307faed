// The coefficient set that applies to a pupil for a grading period. One per (pupil, period).
#pragma once

#include <vector>

#include "engine/tables/Xi.h"

namespace ql {

class TXiEleve;
class TXiJeuCoefficient;
class TXiPeriodeNotation;

struct TypeRelationEleveJeuCoefficient {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroJeuCoefficient = 0;
  Cardinal NumeroPeriodeNotation = 0;
};
QL_RECORD(TypeRelationEleveJeuCoefficient, Ident, NumeroEleve, NumeroJeuCoefficient, NumeroPeriodeNotation)

class TXiRelationEleveJeuCoefficient_Base : public TXiClientServeur<TypeRelationEleveJeuCoefficient> {
  QL_CLASS(TXiRelationEleveJeuCoefficient_Base, TXiClientServeur<TypeRelationEleveJeuCoefficient>)

 public:
  TXiRelationEleveJeuCoefficient_Base(TXiEleve* AEleves, TXiJeuCoefficient* AJeux, TXiPeriodeNotation* APeriodes);
  void DeclarerReferences() override;

  TXiEleve* FEleves;
  TXiJeuCoefficient* FJeux;
  TXiPeriodeNotation* FPeriodes;

 protected:
  using TIndex = TIndexComparaison<TypeRelationEleveJeuCoefficient>;
  TIndex* IndexElevePeriode;  // U (NumeroEleve, NumeroPeriodeNotation)
  TIndex* IndexPeriodeEleve;  // N (NumeroPeriodeNotation, NumeroEleve)
  TIndex* IndexJeuEleve;      // N (NumeroJeuCoefficient, NumeroEleve)
};

class TXiRelationEleveJeuCoefficient : public TXiRelationEleveJeuCoefficient_Base {
  QL_CLASS(TXiRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient_Base)

 public:
  using TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base;

  // By period.
  std::vector<Cardinal> ListeParEleve(Cardinal AEleve);
  std::vector<Cardinal> ListeParPeriodeNotation(Cardinal APeriode);
  std::vector<Cardinal> ListeParJeuCoefficient(Cardinal AJeu);
};

}  // namespace ql
