// The long label of a profession.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiProfession;

class TRequetesVisuProfession : public TRequetesVisu {
  QL_CLASS(TRequetesVisuProfession, TRequetesVisu)

 public:
  explicit TRequetesVisuProfession(TXiProfession* ATable) : FTable(ATable) {}

  // Empty for a number that designates no record.
  String StrProfession(Cardinal AProfession) const;

 private:
  TXiProfession* FTable;
};

}  // namespace ql
