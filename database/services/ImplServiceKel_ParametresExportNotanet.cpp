#include "database/services/ImplServiceKel_ParametresExportNotanet.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_ExportNotanet.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresExportNotanet::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresExportNotanet::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresExportNotanet>(), TypeDeClient::Ordinaire);
}

void TServiceParametresExportNotanet::ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeOptionExportMMNonCalculees>(Cardinal(AOption));
  TParametresExportNotanet& P = Parametres(GetBaseKel()->ParametresExportNotanet);
  P.SetOptionExportMMNonCalculees(AOption);
}

void TServiceParametresExportNotanet::ModifierOptionExportMMFacultative(bool AFacultative) {
  TParametresExportNotanet& P = Parametres(GetBaseKel()->ParametresExportNotanet);
  P.SetOptionExportMMFacultative(AFacultative);
}

}  // namespace ql
