// The write service of the school-leaving statistics parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "foundation/containers/Type_DemiJournee.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresDEP : virtual IInterface {
  QL_INTERFACE(IServiceParametresDEP, "{90D47F63-3312-4A38-8EC8-F6B64CDA9913}")
  virtual void ModifierSeuilDEP(Double AValeurSeuilDEP) = 0;
  virtual void ModifierNbDemiJourneesOuvrees(Integer AValeur) = 0;
  virtual void ModifierJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresDEP*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresDEP> GetServiceParametresDEP(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
