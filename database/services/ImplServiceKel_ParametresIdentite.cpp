#include "database/services/ImplServiceKel_ParametresIdentite.h"

#include "database/parameters/OutilsParametres.h"
#include "database/parameters/ParametresKel_Identite.h"
#include "engine/tables/BaseXiKel.h"
#include "foundation/containers/FluxSerialisable.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"

namespace ql {

namespace ImplServiceKel_ParametresIdentite {
// The picture is read from its start; the caller's stream is left where the caller had it,
// whatever happens.
template <typename F>
void LireDepuisLeDebut(TFluxSerialisable* AValue, F AEcrire) {
  if (!AValue) return AEcrire();
  struct TPositionRendue {
    TFluxSerialisable& Flux;
    Int64 Position;
    ~TPositionRendue() { Flux.SetPosition(Position); }
  } rendue{*AValue, AValue->GetPosition()};
  AValue->SetPosition(0);
  AEcrire();
}
}  // namespace ImplServiceKel_ParametresIdentite

void TServiceParametresIdentite::EnregistrerProxies() {
  EnregistrerProxy(IServiceParametresIdentite::IID, TProxyAutoServiceInvocable::Creer<IServiceParametresIdentite>(), TypeDeClient::Ordinaire);
}

void TServiceParametresIdentite::ModifierBitmapSignature(TFluxSerialisable* AValue) {
  ImplServiceKel_ParametresIdentite::LireDepuisLeDebut(AValue, [&] {
    Parametres(GetBaseKel()->ParametresIdentite).SetBitmapSignature(AValue);
  });
}

void TServiceParametresIdentite::ModifierBitmapSignatureAdj(TFluxSerialisable* AValue) {
  ImplServiceKel_ParametresIdentite::LireDepuisLeDebut(AValue, [&] {
    Parametres(GetBaseKel()->ParametresIdentite).SetBitmapSignatureAdj(AValue);
  });
}

void TServiceParametresIdentite::ModifierBitmapCachet(TFluxSerialisable* AValue) {
  ImplServiceKel_ParametresIdentite::LireDepuisLeDebut(AValue, [&] {
    Parametres(GetBaseKel()->ParametresIdentite).SetBitmapCachet(AValue);
  });
}

}  // namespace ql
