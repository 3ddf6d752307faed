// The write service of the national-import parameter set: each operation stores its value(s)
// through the set's setters, in the caller's transaction if any.
#pragma once

#include "database/parameters/Type_ImportExportGEP.h"
#include "platform/rtl/Interface.h"
#include "platform/rtl/String.h"

namespace ql {

class TListeProxiesServicesInvocables;
struct TDescriptionInterface;

struct IServiceParametresGEP : virtual IInterface {
  QL_INTERFACE(IServiceParametresGEP, "{38D736AF-920F-481D-974F-31558AC36F75}")
  virtual void ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) = 0;
  virtual void ModifierNumeroServiceGEPAGenerer(Cardinal ANumeroServiceGEPAGenerer) = 0;
  virtual void ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) = 0;
  virtual void ModifierVersionImportGEP(TypeVersionImportGEP AVersionImportGEP) = 0;
};
const TDescriptionInterface& DescriptionInterface(const IServiceParametresGEP*);

// The service registered in the registry (see GetService).
IPtr<IServiceParametresGEP> GetServiceParametresGEP(const TListeProxiesServicesInvocables* ARegistre);

}  // namespace ql
