#include "database/services/ServiceKel_ParametresContact.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceParametresContact,
                       QL_METHODE(ModifierIndicatifTelephonique, u"AIndicatifTelephonique", u"AMiseAjourDonnees"))

IPtr<IServiceParametresContact> GetServiceParametresContact(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceParametresContact>(ARegistre);
}

}  // namespace ql
