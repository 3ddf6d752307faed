#include "foundation/values/ProxyServiceInvocable.h"

#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

namespace {
[[noreturn]] void LeverServiceNonRecense(const TGUID& guidService) {
  throw Exception(Format(ProxyServiceInvocable_RS_ProxyIntrouvable_S, {GUIDToString(guidService)}));
}
}  // namespace

// ---- TProxyServiceInvocable ----

TProxyServiceInvocable::TProxyServiceInvocable(bool) : TObjetSerialisable(true) {}

void TProxyServiceInvocable::Serialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  formateur->EcrireGUID(FGuidService);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* formateur, TClasseFormatSerialisation) {
  formateur->LireGUID(FGuidService);
}

void TProxyServiceInvocable::TracerInfoInvocation(IFormatter* formateur,
                                                  TClasseFormatSerialisation) {
  formateur->DebuterEcritureBloc(u"Classe");
  formateur->EcrireString(ClassName());
  formateur->TerminerEcritureBloc();
  formateur->DebuterEcritureBloc(u"Service");
  formateur->EcrireGUID(FGuidService);
  formateur->TerminerEcritureBloc();
}

void TProxyServiceInvocable::InvoquerParInvocateur(Integer identifiantMethode,
                                                   const TOctetsInvocation& arguments,
                                                   TOctetsInvocation& resultat,
                                                   Cardinal drapeaux) {
  // Held for the call: the proxy may be given another invoker meanwhile.
  IPtr<IInvocateurServiceInvocable> invocateur = FInvocateur;
  if (!invocateur)
    throw Exception(
        Format(ProxyServiceInvocable_RS_InvocateurAbsent_S, {GUIDToString(FGuidService)}));
  TOctetsInvocation produit;
  invocateur->Invoquer(FGuidService, identifiantMethode, arguments, produit, drapeaux);
  resultat = std::move(produit);
}

// ---- TListeProxiesServicesInvocables ----

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables()
    : TListeProxiesServicesInvocables(TGUID::Nouveau()) {}

TListeProxiesServicesInvocables::TListeProxiesServicesInvocables(const TGUID& identifiantReseau)
    : FIdentifiantReseau(identifiantReseau) {}

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { Vider(); }

void TListeProxiesServicesInvocables::Vider() {
  // Moved out first: a proxy freed here may reach back into the registry.
  auto proxies = std::move(FProxies);
  FProxies.clear();
}

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& guidService) const {
  return FProxies.count(guidService) != 0;
}

void TListeProxiesServicesInvocables::DefinirProxy(const TGUID& guidService,
                                                   IProxyServiceInvocable* proxy) {
  IPtr<IProxyServiceInvocable> ancien;  // released after the map is consistent again
  auto it = FProxies.find(guidService);
  if (proxy == nullptr) {
    if (it == FProxies.end()) return;
    ancien = std::move(it->second);
    FProxies.erase(it);
  } else if (it == FProxies.end()) {
    FProxies.emplace(guidService, IPtr<IProxyServiceInvocable>(proxy));
  } else {
    ancien = std::exchange(it->second, IPtr<IProxyServiceInvocable>(proxy));
  }
}

IPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(
    const TGUID& guidService) const {
  auto it = FProxies.find(guidService);
  if (it == FProxies.end()) LeverServiceNonRecense(guidService);
  return it->second;
}

IPtr<IInterface> TListeProxiesServicesInvocables::GetService(const TGUID& guidService) const {
  IPtr<IProxyServiceInvocable> proxy = GetProxy(guidService);
  IPtr<IInterface> implementation = proxy->GetImplementation();
  if (implementation) return implementation;
  return IPtr<IInterface>(static_cast<IInterface*>(proxy.get()));
}

std::vector<IPtr<IProxyServiceInvocable>> TListeProxiesServicesInvocables::TableauProxies(
    Cardinal masqueTypesDeClient) const {
  std::vector<IPtr<IProxyServiceInvocable>> resultat;
  for (const auto& [guid, proxy] : FProxies)
    if ((proxy->GetTypesDeClient() & masqueTypesDeClient) != 0) resultat.push_back(proxy);
  return resultat;
}

void TListeProxiesServicesInvocables::InvoquerViaProxy(const TGUID& guidService,
                                                       Integer identifiantMethode,
                                                       TOctetsInvocation& resultat,
                                                       Integer identifiantDonneesAnnexes,
                                                       Cardinal drapeaux,
                                                       const TOctetsInvocation& arguments) {
  // Both held for the whole call: the registry may be changed by the service itself.
  IPtr<IProxyServiceInvocable> proxy = GetProxy(guidService);
  IPtr<IGestionDonneesAnnexes> gestion = FGestionDonneesAnnexes;
  IPtr<IInterface> contexte;
  if (gestion) contexte = gestion->PreparerDonneesAnnexes(identifiantDonneesAnnexes);
  TOctetsInvocation produit;
  try {
    proxy->Invoquer(identifiantMethode, arguments, produit, drapeaux);
  } catch (...) {
    // A failing notification must not replace the service's own exception.
    if (gestion) {
      try {
        gestion->TerminerDonneesAnnexes(contexte.get(), false);
      } catch (...) {
      }
    }
    throw;
  }
  if (gestion) gestion->TerminerDonneesAnnexes(contexte.get(), true);
  resultat = std::move(produit);
}

}  // namespace ql
