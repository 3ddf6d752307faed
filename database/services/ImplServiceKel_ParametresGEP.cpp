#include "database/services/ImplServiceKel_ParametresGEP.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_GEP.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresGEP::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresGEP::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresGEP>(), TypeDeClient::Ordinaire);
}

void TServiceParametresGEP::ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) {
  TParametresGEP& P = Parametres(GetBaseKel()->ParametresGEP);
  P.SetConformiteMEFSDepuisGEP(AConformiteMEFSDepuisGEP);
}

void TServiceParametresGEP::ModifierNumeroServiceGEPAGenerer(Cardinal ANumeroServiceGEPAGenerer) {
  TParametresGEP& P = Parametres(GetBaseKel()->ParametresGEP);
  P.SetNumeroServiceGEPAGenerer(ANumeroServiceGEPAGenerer);
}

void TServiceParametresGEP::ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) {
  TParametresGEP& P = Parametres(GetBaseKel()->ParametresGEP);
  P.SetBaseCreeeAPartirDePROECO(ABaseCreeeAPartirDePROECO);
}

void TServiceParametresGEP::ModifierVersionImportGEP(TypeVersionImportGEP AVersionImportGEP) {
  // A value from a caller: refused beyond the enumeration before anything changes.
  OutilsParametres::EnumDepuisCardinal<TypeVersionImportGEP>(Cardinal(AVersionImportGEP));
  TParametresGEP& P = Parametres(GetBaseKel()->ParametresGEP);
  P.SetVersionImportGEP(AVersionImportGEP);
}

}  // namespace ql
