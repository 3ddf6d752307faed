// The service of the pupils' accounts on the outside e-mail platform.
#pragma once

#include "foundation/core/I_Resultat.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

// Each operation runs in a transaction of its own; the modifications refuse a missing record
// (EExceptionArticleInexistant) and a record the table protects, and return nil.
struct IServiceVeraDud : virtual IInterface {
  QL_INTERFACE(IServiceVeraDud, "{F22501D4-FC89-4685-B4D1-AE613E5A7BC7}")
  // A creation request: the address and the scrambled password.
  virtual void Creer(const String& AEmail, const String& AMotDePasse, Cardinal& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierSurSuccesCreation(Cardinal ANumeroVeraDud, const String& AGuid) = 0;
  virtual IPtr<IResultat> ModifierSurEchecCreation(Cardinal ANumeroVeraDud, const String& AErreur) = 0;
  virtual IPtr<IResultat> ModifierEmail(Cardinal ANumeroVeraDud, const String& AEmail) = 0;
  virtual IPtr<IResultat> ModifierMotDePasse(Cardinal ANumeroVeraDud, const String& AMotDePasse) = 0;
};

const TDescriptionInterface& DescriptionInterface(const IServiceVeraDud*);
// The service registered in the registry (see GetService).
IPtr<IServiceVeraDud> GetServiceVeraDud(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
