// What the parameter services use of the teacher-authorisation service (the service itself, and
// the rest of its operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeAutorisationProfesseur;

struct IServiceAutorisationProfesseur : virtual IInterface {
  QL_INTERFACE(IServiceAutorisationProfesseur, "{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}")
  // Replaces the record.
  virtual void ModifierSurModele(Cardinal ANumeroAutorisationProfesseur,
                                 TypeAutorisationProfesseur& AAutorisationProfesseur) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceAutorisationProfesseur> GetServiceAutorisationProfesseur(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
