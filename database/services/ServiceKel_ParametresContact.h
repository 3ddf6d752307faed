// The write service of the contact parameter set.
#pragma once

#include "foundation/values/ProxyServiceInvocable.h"

namespace ql {

struct TDescriptionInterface;

struct IServiceParametresContact : virtual IInterface {
  QL_INTERFACE(IServiceParametresContact, "{530FA07D-A477-4DE2-82CE-FE09F1DA631B}")
  // In a transaction of its own: with AMiseAjourDonnees, every contact record's prefix is
  // replaced first (contact-details service); then the code is stored.
  virtual void ModifierIndicatifTelephonique(const String& AIndicatifTelephonique, bool AMiseAjourDonnees) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresContact*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresContact> GetServiceParametresContact(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
