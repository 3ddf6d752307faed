// The labels of trades, one or a list.
#pragma once

#include <vector>

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiMetier;

class TRequetesVisuMetier : public TRequetesVisu {
  QL_CLASS(TRequetesVisuMetier, TRequetesVisu)

 public:
  explicit TRequetesVisuMetier(TXiMetier* AMetiers) : FMetiers(AMetiers) {}

  // Trimmed; empty for a number that designates no trade.
  String StrMetier(Cardinal AMetier) const;
  // The labels joined by "," in array order (an empty label after a first one still adds its
  // comma).
  String StrListeMetiers(const std::vector<Cardinal>& AMetiers) const;

 private:
  TXiMetier* FMetiers;
};

}  // namespace ql
