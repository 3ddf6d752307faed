// What the table formats use of the subject service (the service itself, and the rest of its
// operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceMatiere : virtual IInterface {
  QL_INTERFACE(IServiceMatiere, "{EAC648A8-4D88-4286-8112-393EB9E6ED5F}")
  // A subject; raises when refused (a duplicate code or label included).
  virtual void Creer(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
                     bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceMatiere> GetServiceMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
