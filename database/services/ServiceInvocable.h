// The root of every write service: it keeps the registry of service proxies it was created
// with and, as its construction ends, registers the proxies through which it is reached. The
// registry's proxies own the services from then on.
//
// Kept light: every service unit includes it.
#pragma once

#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TListeProxiesServicesInvocables;
class TXi;
struct IProxyServiceInvocable;

// Client-type masks of registered proxies (a consumer selects proxies sharing a bit with its mask).
namespace TypeDeClient {
inline constexpr Cardinal Ordinaire = 10;           // bits 1 and 3
inline constexpr Cardinal Serveur = 8;              // bit 3: also what the trace export asks for
inline constexpr Cardinal Tous = 0xFFFFFFFFu;
inline constexpr Cardinal LocalSeulement = 0x80000000u;  // bit 31
}  // namespace TypeDeClient

class TServiceInvocable : public TObjetInterfacable {
  QL_CLASS(TServiceInvocable, TObjetInterfacable)

 public:
  // Freed by its last release; the registry is not owned.
  explicit TServiceInvocable(TListeProxiesServicesInvocables* ARegistre);

  // Registers the proxies first, then marks the object as constructed. A registration that
  // raises leaves the proxies registered before it; the service is freed when none holds it.
  void AfterConstruction() override;

  TListeProxiesServicesInvocables* GetRegistre() const { return FRegistre; }

  // Raises the default-record refusal (EResultat carrying a TResultatBaseArticleParDefaut that
  // names the table's file when it has one).
  [[noreturn]] static void RefuserArticleParDefaut(TXi* ATable);

 protected:
  // One registration per interface the service offers (see EnregistrerProxy).
  virtual void EnregistrerProxies() = 0;
  // Gives the proxy the GUID, this service as implementation (a counted reference) and the
  // mask, then registers it under the GUID, replacing an earlier proxy.
  void EnregistrerProxy(const TGUID& AGUID, IProxyServiceInvocable* AProxy, Cardinal ATypeDeClient);
  // Whether a proxy is already registered under the GUID (services that register only when none is).
  bool ProxyRecense(const TGUID& AGUID) const;
  // Another service of the registry, for a cascade: "Service non recensé %s" when none is
  // registered, EIntfCastError when what is registered does not offer I.
  template <typename I>
  IPtr<I> ServiceRequis() const;

 private:
  TListeProxiesServicesInvocables* FRegistre;
};

namespace ServiceInvocable {
// The service registered under the GUID: its implementation, else the proxy itself. Raises
// "Service non recensé %s" when none is registered (or when the registry is nil).
IPtr<IInterface> ServiceRecense(const TListeProxiesServicesInvocables* ARegistre, const TGUID& AGUID);
[[noreturn]] void LeverInterfaceAbsente(const TGUID& AGUID);
}  // namespace ServiceInvocable

// The getter every service interface offers: the registered service as I, nil when what is
// registered does not offer I; raises "Service non recensé %s" when nothing is registered.
template <typename I>
IPtr<I> GetService(const TListeProxiesServicesInvocables* ARegistre) {
  IPtr<I> service;
  const IPtr<IInterface> objet = ServiceInvocable::ServiceRecense(ARegistre, I::IID);
  if (objet) Supports<I>(objet.get(), service);
  return service;
}

template <typename I>
IPtr<I> TServiceInvocable::ServiceRequis() const {
  IPtr<I> service = GetService<I>(FRegistre);
  if (!service) ServiceInvocable::LeverInterfaceAbsente(I::IID);
  return service;
}

// Creates a service and lets its registrations own it: a service that registered nothing (a
// conditional registration that found an earlier proxy) is freed at once.
template <typename T, typename... A>
void CreerService(A&&... AArguments) {
  T* service = new T(static_cast<A&&>(AArguments)...);
  // Held during the registrations, then dropped: the proxies keep what they took.
  const IPtr<IInterface> garde(static_cast<IInterface*>(static_cast<TObjetInterfacable*>(service)));
  service->AfterConstruction();
}

}  // namespace ql
