// The registry of service proxies: every write service is reached by its interface GUID through
// the proxy registered for it, which either holds a local implementation or forwards the call in
// serialised form to an invoker. Local implementations are called by ordinary virtual calls.
#pragma once

#include <map>
#include <vector>

#include "foundation/serialization/FSTraceInfoInvocation.h"
#include "foundation/serialization/ObjetSerialisable.h"

namespace ql {

inline constexpr StringView ProxyServiceInvocable_RS_ProxyIntrouvable_S = u"Service non recensé %s";
inline constexpr StringView ProxyServiceInvocable_RS_InvocateurAbsent_S =
    u"Aucun invocateur pour le service %s";

using TOctetsInvocation = std::vector<Byte>;

// Performs a call in serialised form: the arguments and the answer are byte messages.
struct IInvocateurServiceInvocable : virtual IInterface {
  QL_INTERFACE(IInvocateurServiceInvocable, "{3CFE1DCB-9B28-47A8-B5D2-82D025670BBA}")
  virtual void Invoquer(const TGUID& guidService, Integer identifiantMethode,
                        const TOctetsInvocation& arguments, TOctetsInvocation& resultat,
                        Cardinal drapeaux) = 0;
};

struct IProxyServiceInvocable : virtual IInterface {
  QL_INTERFACE(IProxyServiceInvocable, "{B670E164-117C-42AD-A167-7BED7ED77EDA}")
  virtual TGUID GetGuidService() = 0;
  virtual void SetGuidService(const TGUID& guid) = 0;
  virtual IPtr<IInterface> GetImplementation() = 0;
  virtual void SetImplementation(IInterface* implementation) = 0;
  virtual Cardinal GetTypesDeClient() = 0;
  virtual void SetTypesDeClient(Cardinal types) = 0;
  virtual IPtr<IInvocateurServiceInvocable> GetInvocateur() = 0;
  virtual void SetInvocateur(IInvocateurServiceInvocable* invocateur) = 0;
  virtual void Invoquer(Integer identifiantMethode, const TOctetsInvocation& arguments,
                        TOctetsInvocation& resultat, Cardinal drapeaux) = 0;
};

// Manages the side data of one invocation: prepared before the call, told how it ended.
struct IGestionDonneesAnnexes : virtual IInterface {
  QL_INTERFACE(IGestionDonneesAnnexes, "{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}")
  virtual IPtr<IInterface> PreparerDonneesAnnexes(Integer identifiant) = 0;
  virtual void TerminerDonneesAnnexes(IInterface* contexte, bool succes) = 0;
};

class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual IFSTraceInfoInvocation {
  QL_OBJET_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable)

 public:
  static constexpr Cardinal TousTypesDeClient = 0xFFFFFFFFu;

  // A proxy always frees itself on its last release: the flag is ignored.
  explicit TProxyServiceInvocable(bool liberationAutomatique = true);

  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  void TracerInfoInvocation(IFormatter* formateur, TClasseFormatSerialisation format) override;

  TGUID GetGuidService() override { return FGuidService; }
  void SetGuidService(const TGUID& guid) override { FGuidService = guid; }
  IPtr<IInterface> GetImplementation() override { return FImplementation; }
  void SetImplementation(IInterface* implementation) override {
    FImplementation = IPtr<IInterface>(implementation);
  }
  Cardinal GetTypesDeClient() override { return FTypesDeClient; }
  void SetTypesDeClient(Cardinal types) override { FTypesDeClient = types; }
  IPtr<IInvocateurServiceInvocable> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(IInvocateurServiceInvocable* invocateur) override {
    FInvocateur = IPtr<IInvocateurServiceInvocable>(invocateur);
  }

 protected:
  // Forwards the call to the invoker; raises when none is set rather than calling through nil.
  void InvoquerParInvocateur(Integer identifiantMethode, const TOctetsInvocation& arguments,
                             TOctetsInvocation& resultat, Cardinal drapeaux);

  TGUID FGuidService;
  IPtr<IInterface> FImplementation;
  Cardinal FTypesDeClient = TousTypesDeClient;
  IPtr<IInvocateurServiceInvocable> FInvocateur;
};

class TListeProxiesServicesInvocables : public TObject {
  QL_CLASS(TListeProxiesServicesInvocables, TObject)

 public:
  // Without an identifier, a new random one.
  TListeProxiesServicesInvocables();
  explicit TListeProxiesServicesInvocables(const TGUID& identifiantReseau);
  ~TListeProxiesServicesInvocables() override;

  void Vider();
  bool ProxyRecense(const TGUID& guidService) const;
  // Replaces any previous proxy; nil removes the GUID.
  void DefinirProxy(const TGUID& guidService, IProxyServiceInvocable* proxy);
  // Raises Exception "Service non recensé {GUID}" when none is registered.
  IPtr<IProxyServiceInvocable> GetProxy(const TGUID& guidService) const;
  // The local implementation, else the proxy itself.
  IPtr<IInterface> GetService(const TGUID& guidService) const;
  // Typed access: nil when the service does not offer I.
  template <typename I>
  IPtr<I> GetService(const TGUID& guidService) const {
    IPtr<I> service;
    Supports<I>(GetService(guidService).get(), service);
    return service;
  }
  // The proxies serving at least one of the client kinds of the mask, in GUID order.
  std::vector<IPtr<IProxyServiceInvocable>> TableauProxies(Cardinal masqueTypesDeClient) const;
  // Invokes through the proxy, bracketing the call with the side-data manager when one is set.
  void InvoquerViaProxy(const TGUID& guidService, Integer identifiantMethode,
                        TOctetsInvocation& resultat, Integer identifiantDonneesAnnexes,
                        Cardinal drapeaux, const TOctetsInvocation& arguments);

  IPtr<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() const { return FGestionDonneesAnnexes; }
  void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* gestion) {
    FGestionDonneesAnnexes = IPtr<IGestionDonneesAnnexes>(gestion);
  }
  const TGUID& GetIdentifiantReseau() const { return FIdentifiantReseau; }
  std::size_t Nombre() const { return FProxies.size(); }

 private:
  // Ordered by GUID so that enumeration does not depend on hashing.
  std::map<TGUID, IPtr<IProxyServiceInvocable>> FProxies;
  IPtr<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
  TGUID FIdentifiantReseau;
};

}  // namespace ql
