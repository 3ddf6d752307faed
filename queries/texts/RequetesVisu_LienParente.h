// The long label of a family link.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiLienParente;

class TRequetesVisuLienParente : public TRequetesVisu {
  QL_CLASS(TRequetesVisuLienParente, TRequetesVisu)

 public:
  explicit TRequetesVisuLienParente(TXiLienParente* ATable) : FTable(ATable) {}

  // Empty for a number that designates no record.
  String StrLienParente(Cardinal ALienParente) const;

 private:
  TXiLienParente* FTable;
};

}  // namespace ql
