// The labels of boarding and meal regimes.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiRegimeEleve;
class TXiRegimeSortie;

class TRequetesVisuRegimes : public TRequetesVisu {
  QL_CLASS(TRequetesVisuRegimes, TRequetesVisu)

 public:
  // Nothing is owned.
  TRequetesVisuRegimes(TXiRegimeEleve* ARegimes, TXiRegimeSortie* ARegimesSortie)
      : FRegimes(ARegimes), FRegimesSortie(ARegimesSortie) {}

  // The long or the short label; empty for a number that designates no regime.
  String StrRegime(Cardinal ARegime, bool ALong) const;

 private:
  TXiRegimeEleve* FRegimes;
  TXiRegimeSortie* FRegimesSortie;
};

}  // namespace ql
