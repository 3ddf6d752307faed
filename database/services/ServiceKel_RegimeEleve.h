// What the boarding regimes' initial-records manager uses of the boarding-regime service (the service
// itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "tables/types/Type_GenreRepasEleve.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceRegimeEleve : virtual IInterface {
  QL_INTERFACE(IServiceRegimeEleve, "{6AF5678A-7F36-4C51-87B4-741374FD93A6}")
  // A boarding regime of that long label, meals and boarding; raises when refused.
  virtual void Creer(const String& ALibelleLong, const TypeRepasEleve& AGenreRegime, bool AInternat,
                     Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceRegimeEleve> GetServiceRegimeEleve(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
