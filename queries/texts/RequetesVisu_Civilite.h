// The civility texts.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiCivilite;

class TRequetesVisuCivilite : public TRequetesVisu {
  QL_CLASS(TRequetesVisuCivilite, TRequetesVisu)

 public:
  explicit TRequetesVisuCivilite(TXiCivilite* ATable) : FTable(ATable) {}

  // Empty for a missing record.
  String StrCivilite(Cardinal ANumero) const;

 private:
  TXiCivilite* FTable;
};

}  // namespace ql
