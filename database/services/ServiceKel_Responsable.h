// What the table formats use of the guardian service (the service itself, and the rest of its
// operations, come with its own subsystem).
#pragma once

#include "platform/rtl/Interface.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TypeAuthentifiant;
struct TypeCoordonnees;

struct IServiceResponsable : virtual IInterface {
  QL_INTERFACE(IServiceResponsable, "{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}")
  // A guardian with its contact details and its two authentications; raises when refused.
  virtual void CreerAvecInfosComplet(const String& ANom, const String& APrenoms, Cardinal ANumeroSituation,
                                     Cardinal ANumeroCivilite, Cardinal ANumeroProfession, Cardinal AIdPrv,
                                     bool AEstDelegue, bool ADestinataireInfosGenerales, Cardinal ANbEnfantsACharge,
                                     Cardinal ANbEnfantsSecondDegre, Cardinal ANbEnfantsEtablissement,
                                     const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant& AAuthentifiant,
                                     const TypeAuthentifiant& AAuthentifiantENT, Cardinal& ANumeroCree) = 0;
};

// The service registered in the registry (see GetService).
IPtr<IServiceResponsable> GetServiceResponsable(const TListeProxiesServicesInvocables* AListe);

}  // namespace ql
