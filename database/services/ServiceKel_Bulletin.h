// What the parameter services and the templates' initial-records manager use of the report-card
// service (its own unit comes with the teaching services): the rewrite of one report-card model,
// the creation of a template.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeBulletin;

struct IServiceBulletin : virtual IInterface {
  QL_INTERFACE(IServiceBulletin, "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}")
  virtual void Modifier(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin) = 0;
  // A template with the table's defaults and that name; raises when refused.
  virtual void Creer(const String& ANom, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceBulletin> GetServiceBulletin(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
