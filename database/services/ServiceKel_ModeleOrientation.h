// What the orientation models' initial-records manager uses of the orientation-model service (the
// service itself, and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeModeleOrientation;

struct IServiceModeleOrientation : virtual IInterface {
  QL_INTERFACE(IServiceModeleOrientation, "{97485690-254D-423B-A2D9-1746E99BFC70}")
  // A model from the table's default record (every column visible in its own place, the default
  // widths) with that label; raises when refused.
  virtual void Creer(const String& ALibelle, Cardinal& ANumeroCree) = 0;
  // Creates that record; raises when refused.
  virtual void CreerSurModele(const TypeModeleOrientation& AModele, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceModeleOrientation> GetServiceModeleOrientation(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
