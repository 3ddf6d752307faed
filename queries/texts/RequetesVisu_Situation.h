// The long label of a family situation.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiSituation;

class TRequetesVisuSituation : public TRequetesVisu {
  QL_CLASS(TRequetesVisuSituation, TRequetesVisu)

 public:
  explicit TRequetesVisuSituation(TXiSituation* ATable) : FTable(ATable) {}

  // Empty for a number that designates no record.
  String StrSituation(Cardinal ASituation) const;

 private:
  TXiSituation* FTable;
};

}  // namespace ql
