#include "database/ImplServiceKel_ParametresIdentite.h"

#include "database/OutilsParametres.h"
#include "database/ParametresKel_Identite.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

void TServiceParametresIdentite::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresIdentite::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresIdentite>(), TypeDeClient::Ordinaire);
}

void TServiceParametresIdentite::ModifierBitmapSignature(TFluxSerialisable* AValue) {
  TParametresIdentite& P = Parametres(GetBaseKel()->ParametresIdentite);
  // Read from its start.
  if (AValue) AValue->SetPosition(0);
  P.SetBitmapSignature(AValue);
}

void TServiceParametresIdentite::ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) {
  TParametresIdentite& P = Parametres(GetBaseKel()->ParametresIdentite);
  // Read from its start.
  if (AValue) AValue->SetPosition(0);
  P.SetBitmapSignatureAdj(AValue);
}

void TServiceParametresIdentite::ModifierBitmapCachet(TFluxSerialisable* AValue) {
  TParametresIdentite& P = Parametres(GetBaseKel()->ParametresIdentite);
  // Read from its start.
  if (AValue) AValue->SetPosition(0);
  P.SetBitmapCachet(AValue);
}

}  // namespace ql
