// The write service of the base properties parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresPropriete : virtual IInterface {
  QL_INTERFACE(IServiceParametresPropriete, "{2C254B93-EB67-457B-B010-343F4A0621FB}")
  virtual void ModifierNomBaseVerdane(const String& ANomBaseVerdane) = 0;
  virtual void ModifierDateDerniereModification(TDateTime ADateDerniereModification) = 0;
  virtual void ModifierDateDerniereMAJSMS(TDateTime ADateDerniereMAJSMS) = 0;
  virtual void ModifierDateCNIL(TDateTime ADate) = 0;
  virtual void ModifierDateReceptCNIL(TDateTime ADate) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresPropriete*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresPropriete> GetServiceParametresPropriete(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
