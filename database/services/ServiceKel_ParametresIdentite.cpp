#include "database/services/ServiceKel_ParametresIdentite.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresIdentite,
                       QL_METHODE(ModifierBitmapSignature, u"AValue"),
                       QL_METHODE(ModifierBitmapSignatureAdj, u"AValue"),
                       QL_METHODE(ModifierBitmapCachet, u"AValue"))

IPtr<IServiceParametresIdentite> GetServiceParametresIdentite(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresIdentite>(ARegistre);
}

}  // namespace ql
