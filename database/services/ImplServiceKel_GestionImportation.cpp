#include "database/services/ImplServiceKel_GestionImportation.h"

#include "engine/tables/BaseXi.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceGestionImportation::EnregistrerProxies() {
  EnregistrerProxy(IServiceGestionImportation::IID, TProxyAutoServiceInvocable::Creer<IServiceGestionImportation>(),
                   TypeDeClient::Ordinaire);
}

void TServiceGestionImportation::SupprimerLesArticlesOrphelins() { GetBase()->Purger(); }

}  // namespace ql
