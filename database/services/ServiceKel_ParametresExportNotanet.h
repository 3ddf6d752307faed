// The write service of the national diploma export parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresExportNotanet : virtual IInterface {
  QL_INTERFACE(IServiceParametresExportNotanet, "{4623A71E-AB61-4E32-9B3A-C884552D6D6C}")
  virtual void ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) = 0;
  virtual void ModifierOptionExportMMFacultative(bool AFacultative) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresExportNotanet*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresExportNotanet> GetServiceParametresExportNotanet(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
