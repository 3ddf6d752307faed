// The label of a professional domain.
#pragma once

#include "engine/tables/BaseXi.h"

namespace ql {

class TXiDomaineProfessionnel;

class TRequetesVisuDomaineProfessionnel : public TRequetesVisu {
  QL_CLASS(TRequetesVisuDomaineProfessionnel, TRequetesVisu)

 public:
  explicit TRequetesVisuDomaineProfessionnel(TXiDomaineProfessionnel* ADomaines) : FDomaines(ADomaines) {}

  // Empty for a number that designates no domain.
  String StrDomaineProfessionnel(Cardinal ADomaine) const;

 private:
  TXiDomaineProfessionnel* FDomaines;
};

}  // namespace ql
