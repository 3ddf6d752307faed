// What the business wrappers use of the authenticator service (the service itself, and the rest of
// its operations, come with its own subsystem).
#pragma once

#include "engine/journal/ResultatOperationTableau.h"
#include "foundation/core/TypesUtiles.h"

namespace ql {

class TListeProxiesServicesInvocables;

struct IServiceAuthentifiant : virtual IInterface {
  QL_INTERFACE(IServiceAuthentifiant, "{55E5BB6D-C633-470B-88A5-12F5411C2D1E}")
  virtual void Supprimer(Cardinal ANumeroAuthentifiant) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TOpenArray<Cardinal> ATableauAuthentifiant,
                                           TypeOptionOperationTableau AOption) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceAuthentifiant> GetServiceAuthentifiant(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
