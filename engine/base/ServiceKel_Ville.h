// The town write services, as the base files use them: the services themselves belong to the
// write-service layer, which registers them in each base's list of service proxies.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceVille : virtual IInterface {
  QL_INTERFACE(IServiceVille, "{EBB30121-CDF0-490C-B863-C402429402F1}")
  // Creates a town in a department (0 for none); raises on refusal.
  virtual void Creer(const String& ALibelle, Cardinal ANumeroDepartement,
                     Cardinal& ANumeroCree) = 0;
  // Moves a town to a department; raises on refusal.
  virtual void ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) = 0;
};

// The local-only service that tells whether a town may be deleted. Nothing here calls it.
struct IServiceIntegriteVille : virtual IInterface {
  QL_INTERFACE(IServiceIntegriteVille, "{E33DDAB6-B04F-493B-AEC5-C64233D44A81}")
};

// The service registered in the list, nil when the list is nil or holds none.
IPtr<IServiceVille> GetServiceVille(const TListeProxiesServicesInvocables* AServices);

}  // namespace ql
