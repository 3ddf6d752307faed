#include "database/services/ServiceInvocable.h"

#include "engine/journal/NetResultat.h"
#include "engine/tables/XiCS.h"
#include "foundation/values/ProxyAutoServiceInvocable.h"
#include "foundation/values/ProxyServiceInvocable.h"
#include "foundation/values/Resultat.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* ARegistre)
    : TObjetInterfacable(true), FRegistre(ARegistre) {}

void TServiceInvocable::AfterConstruction() {
  try {
    EnregistrerProxies();
  } catch (...) {
    // From here the references govern: freed now when no proxy took one and nobody holds it.
    TObjetInterfacable::AfterConstruction();
    if (FCompteurReferences == 0) TObject::Free(this);
    throw;
  }
  TObjetInterfacable::AfterConstruction();
}

void TServiceInvocable::EnregistrerProxy(const TGUID& AGUID, IProxyServiceInvocable* AProxy,
                                         Cardinal ATypeDeClient) {
  // Held while it is set up: a proxy just made has no reference yet.
  const IPtr<IProxyServiceInvocable> proxy(AProxy);
  if (!FRegistre) return;  // a service made without registry is reached by nothing
  if (proxy) {
    proxy->SetGuidService(AGUID);
    proxy->SetImplementation(static_cast<IInterface*>(this));
    proxy->SetTypesDeClient(ATypeDeClient);
  }
  FRegistre->DefinirProxy(AGUID, proxy.get());
}

bool TServiceInvocable::ProxyRecense(const TGUID& AGUID) const {
  return FRegistre && FRegistre->ProxyRecense(AGUID);
}

void TServiceInvocable::RefuserArticleParDefaut(TXi* ATable) {
  IPtr<IPersistanceXi> netXi;
  if (auto* table = dynamic_cast<TXiClientServeur_*>(ATable)) table->GetGestionnaireCS(netXi);
  IPtr<IResultat> resultat;
  if (netXi)
    resultat = IPtr<IResultat>(Construire<TResultatBaseArticleParDefaut>(netXi.get()));
  else
    resultat = IPtr<IResultat>(Construire<TResultatBaseArticleParDefaut>(true));
  resultat->Declencher();
  throw EResultat(resultat.get());  // not reached: Declencher raises
}

namespace ServiceInvocable {

IPtr<IInterface> ServiceRecense(const TListeProxiesServicesInvocables* ARegistre, const TGUID& AGUID) {
  if (!ARegistre)
    throw Exception(Format(ProxyServiceInvocable_RS_ProxyIntrouvable_S, {GUIDToString(AGUID)}));
  return ARegistre->GetService(AGUID);
}

void LeverInterfaceAbsente(const TGUID& AGUID) { DescriptionInvocable::LeverInterfaceAbsente(AGUID); }

}  // namespace ServiceInvocable

}  // namespace ql
