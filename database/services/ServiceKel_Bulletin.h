// What the parameter services use of the report-card service (its own unit comes with the
// teaching services): the rewrite of one report-card model.
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

struct TypeBulletin;

struct IServiceBulletin : virtual IInterface {
  QL_INTERFACE(IServiceBulletin, "{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}")
  virtual void Modifier(Cardinal ANumeroBulletin, const TypeBulletin& ABulletin) = 0;
};

}  // namespace ql
