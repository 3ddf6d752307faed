// What the parameter services use of the contact-details service (the service itself, and the
// rest of its operations, come with its own subsystem).
#pragma once

#include "engine/journal/ResultatOperationTableau.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceCoordonnees : virtual IInterface {
  QL_INTERFACE(IServiceCoordonnees, "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}")
  // Replaces a dialling prefix in every contact-details record of the base.
  virtual IPtr<IResultat> MettreAJourIndicatifsTelephonique(const String& AAncienIndicatif,
                                                            const String& ANouvelIndicatif,
                                                            TypeOptionOperationTableau AOption) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceCoordonnees> GetServiceCoordonnees(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
