#include "database/services/ServiceKel_GestionImportation.h"

#include "database/services/ServiceInvocable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

QL_INTERFACE_INVOCABLE(IServiceGestionImportation,
    QL_METHODE(VerouillerLeVerificateur),
    QL_METHODE(DeverouillerLeVerificateur),
    QL_METHODE(SupprimerLesArticlesOrphelins))

IPtr<IServiceGestionImportation> GetServiceGestionImportation(const TListeProxiesServicesInvocables* ARegistre) {
  return GetService<IServiceGestionImportation>(ARegistre);
}

}  // namespace ql
