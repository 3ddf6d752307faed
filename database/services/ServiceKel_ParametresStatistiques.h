// The write service of the statistics parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresStatistiques : virtual IInterface {
  QL_INTERFACE(IServiceParametresStatistiques, "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}")
  virtual void ModifierCompterTrousAutourDPProf(bool AValeur) = 0;
  virtual void ModifierCompterTrousAutourDPClasse(bool AValeur) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresStatistiques*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresStatistiques> GetServiceParametresStatistiques(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
