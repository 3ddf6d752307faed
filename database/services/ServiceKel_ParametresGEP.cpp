#include "database/services/ServiceKel_ParametresGEP.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresGEP,
                       QL_METHODE(ModifierConformiteMEFSDepuisGEP, u"AConformiteMEFSDepuisGEP"),
                       QL_METHODE(ModifierNumeroServiceGEPAGenerer, u"ANumeroServiceGEPAGenerer"),
                       QL_METHODE(ModifierBaseCreeeAPartirDePROECO, u"ABaseCreeeAPartirDePROECO"),
                       QL_METHODE(ModifierVersionImportGEP, u"AVersionImportGEP"))

IPtr<IServiceParametresGEP> GetServiceParametresGEP(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresGEP>(ARegistre);
}

}  // namespace ql
