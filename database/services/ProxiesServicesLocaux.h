// The registries of an open base's services: their construction creates every service of the
// base, each registering its proxies as its construction ends, in a fixed order (a service that
// registers only when no proxy is there leaves the earlier one in place).
#pragma once

#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

class TBaseXiKel;
class TBaseXiVer;
class TNetBase;

class TProxiesServicesLocauxKel : public TListeProxiesServicesInvocables {
  QL_CLASS(TProxiesServicesLocauxKel, TListeProxiesServicesInvocables)

 public:
  // A fresh network identifier; the services of the family over the base and its file base
  // (neither owned).
  TProxiesServicesLocauxKel(TBaseXiKel* ABaseXiKel, TNetBase* ANetBase);
};

class TProxiesServicesLocauxVer : public TProxiesServicesLocauxKel {
  QL_CLASS(TProxiesServicesLocauxVer, TProxiesServicesLocauxKel)

 public:
  // The family's services, then the product's own, then those of the installed maker.
  TProxiesServicesLocauxVer(TBaseXiVer* ABaseXiVer, TNetBase* ANetBase);

  // The write services of the teaching tables live above this library: their layer installs
  // the maker that creates them in a new registry (nil: none).
  using TCreationServices = void (*)(TListeProxiesServicesInvocables* ARegistre, TBaseXiVer* ABaseXiVer,
                                     TNetBase* ANetBase);
  static void DefinirCreationServices(TCreationServices ACreation);
};

}  // namespace ql
