// The département texts.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiDepartement;

class TRequetesVisuDepartement : public TRequetesVisu {
  QL_CLASS(TRequetesVisuDepartement, TRequetesVisu)

 public:
  explicit TRequetesVisuDepartement(TXiDepartement* ATable) : FTable(ATable) {}

  // Empty for a missing record.
  String StrDepartement(Cardinal ANumero) const;

 private:
  TXiDepartement* FTable;
};

}  // namespace ql
