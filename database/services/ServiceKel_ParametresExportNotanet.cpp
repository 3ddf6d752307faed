#include "database/services/ServiceKel_ParametresExportNotanet.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresExportNotanet,
                       QL_METHODE(ModifierOptionExportMMNonCalculees, u"AOption"),
                       QL_METHODE(ModifierOptionExportMMFacultative, u"AFacultative"))

IPtr<IServiceParametresExportNotanet> GetServiceParametresExportNotanet(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresExportNotanet>(ARegistre);
}

}  // namespace ql
