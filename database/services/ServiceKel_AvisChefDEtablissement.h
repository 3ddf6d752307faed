// What the head teacher's opinions' initial-records manager uses of their service (the service
// itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeAvisChefDEtablissement;

struct IServiceAvisChefDEtablissement : virtual IInterface {
  QL_INTERFACE(IServiceAvisChefDEtablissement, "{5D18714C-9716-4007-B111-768B5349A1A9}")
  // Creates that record; raises when refused.
  virtual void CreerSurModele(const TypeAvisChefDEtablissement& AAvis, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceAvisChefDEtablissement> GetServiceAvisChefDEtablissement(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
