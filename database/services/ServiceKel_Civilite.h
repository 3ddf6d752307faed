// What the civilities' initial-records manager uses of the civility service (the service itself,
// and the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"
#include "tables/types/Type_OrigineCreationCivilite.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeCivilite;

struct IServiceCivilite : virtual IInterface {
  QL_INTERFACE(IServiceCivilite, "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}")
  // Creates that record; raises when the table refuses.
  virtual void CreerSurModele(const TypeCivilite& ACivilite, Cardinal& ANumeroCree) = 0;
  // Gives the civility that origin; raises when it is missing or the table refuses.
  virtual void ModifierOrigineCreation(Cardinal ANumeroCivilite, TypeOrigineCreationCivilite AOrigineCreation) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceCivilite> GetServiceCivilite(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
