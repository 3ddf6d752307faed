// The country texts.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiPays;

class TRequetesVisuPays : public TRequetesVisu {
  QL_CLASS(TRequetesVisuPays, TRequetesVisu)

 public:
  explicit TRequetesVisuPays(TXiPays* ATable) : FTable(ATable) {}

  // Empty for a missing record.
  String StrPays(Cardinal ANumero) const;

 private:
  TXiPays* FTable;
};

}  // namespace ql
