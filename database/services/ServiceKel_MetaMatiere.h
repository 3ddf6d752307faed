// What the subject groupings' initial-records manager uses of the grouping service (the service
// itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceMetaMatiere : virtual IInterface {
  QL_INTERFACE(IServiceMetaMatiere, "{690CA196-816F-42EB-B26A-23D8C6E0844B}")
  // A grouping from the table's default record with these values; raises when refused.
  virtual void Creer(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
                     Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceMetaMatiere> GetServiceMetaMatiere(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
