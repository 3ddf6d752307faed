// The write service of the identity (pictures of official documents) parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TFluxSerialisable;
class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresIdentite : virtual IInterface {
  QL_INTERFACE(IServiceParametresIdentite, "{429CF447-69F2-4723-B47A-11E232D59507}")
  virtual void ModifierBitmapSignature(TFluxSerialisable* AValue) = 0;
  virtual void ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) = 0;
  virtual void ModifierBitmapCachet(TFluxSerialisable* AValue) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresIdentite*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresIdentite> GetServiceParametresIdentite(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
