// The base of the product's own services (courses, course resources, the import of a teacher's
// base): the family's service over the product's base.
#pragma once

#include "database/services/ServiceKelvra.h"

namespace ql {

class TBaseXiVer;

class TServiceVer : public TServiceKelvra {
  QL_CLASS(TServiceVer, TServiceKelvra)

 public:
  TServiceVer(TListeProxiesServicesInvocables* ARegistre, TBaseXiVer* ABase, TNetBase* ANetBase);

  TBaseXiVer* GetBaseVer() const { return FBaseVer; }

 private:
  TBaseXiVer* FBaseVer;
};

}  // namespace ql
