#include "formats/tables/NetTableCP_FichierExterne.h"

#include "engine/base/NetBase.h"
#include "engine/tables/BaseXi.h"
#include "foundation/core/Type_Version.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "tables/tables/TableCP_FichierExterne.h"
#include "tables/toolkit/ServiceCP_FichierExterne.h"

namespace ql {

namespace {
bool ServiceFichierExterneRecense(TBaseXi* ATables) {
  TListeProxiesServicesInvocables* services = ATables ? ATables->GetServices() : nullptr;
  return services && services->ProxyRecense(IServiceFichierExterne::IID);
}
}  // namespace

void TNetFichierExterneCP::ApresLecture(IPtr<IErreur>& AErreur) {
  TParentNet::ApresLecture(AErreur);
  TNetBase* base = GetNetBase();
  if (!base || (base->GetOptions() & 0x800) != 0 || !ServiceFichierExterneRecense(GetBaseXi())) return;
  const TypeVersion fichier = Type_Version::TronquerVersion(base->GetVersionFichier(), 3);
  const TypeVersion programme = Type_Version::TronquerVersion(base->GetVersionApplication(), 3);
  if (Type_Version::ComparerVersions(fichier, programme) == 0)
    GetServiceFichierExterne(GetBaseXi()->GetServices())->RollBack();
}

void TNetFichierExterneCP::ApresEcriture(IPtr<IErreur>& AErreur) {
  TParentNet::ApresEcriture(AErreur);
  TNetBase* base = GetNetBase();
  if (base && (base->GetOptions() & 0x200) != 0) return;
  if (ServiceFichierExterneRecense(GetBaseXi()))
    GetServiceFichierExterne(GetBaseXi()->GetServices())->SupprimerRollBackInformations();
}

}  // namespace ql
