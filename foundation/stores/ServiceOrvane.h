// The application's services: named objects that the application invokes whenever its event
// loop is idle, in registration order by kind and priority; the storage of their data, one
// container per thread; the access points of services that exist at most once.
//
// Threads: the per-thread storage, the registry's lists, the active flag and the singletons'
// creation may be reached from any thread. An invocation runs on the main thread (the event
// loop's), since reference counts are not atomic.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <vector>

#include "foundation/core/ClasseFinalisable.h"
#include "foundation/core/I_Erreur.h"
#include "foundation/core/MulticastEvents.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

struct IServiceOrvane : virtual IInterface {
  QL_INTERFACE(IServiceOrvane, "{1C4FC6CA-13B2-43DA-896D-A8534D13CB79}")
  virtual String GetNom() = 0;
  virtual bool GetServiceActif() = 0;
  virtual void SetServiceActif(bool AValeur) = 0;
  virtual bool GetInvoquerUneSeuleFois() = 0;
  virtual void SetInvoquerUneSeuleFois(bool AValeur) = 0;
  virtual void Invoquer(IPtr<IErreur>& AErreur) = 0;
};

struct IServiceObjets : virtual IServiceOrvane {
  QL_INTERFACE(IServiceObjets, "{18A42DF6-FD3A-42BE-91E2-A95F1291FFD6}")
  virtual bool Ajouter(TObject* AObjet) = 0;
  virtual bool Enlever(TObject* AObjet) = 0;
  virtual Integer Chercher(TObject* AObjet) = 0;
};

struct IServiceInterfaces : virtual IServiceOrvane {
  QL_INTERFACE(IServiceInterfaces, "{F8BCB4C7-9BA5-4079-A002-0A0301413796}")
  virtual bool Ajouter(IInterface* AInterface) = 0;
  virtual bool Enlever(IInterface* AInterface) = 0;
};

// Published on the process-wide events manager of the services: a service's active flag changed,
// an invocation returned an error.
using TActivationServiceEvent = Delegate<void(IServiceOrvane* AService)>;
using TErreurServiceEvent = Delegate<void(IServiceOrvane* AService, IErreur* AErreur)>;

namespace ServicesApplication {
TMulticastEventsManager& GestionnaireEvenements();
TMulticastEvent<TActivationServiceEvent>& EvenementActivation();
TMulticastEvent<TErreurServiceEvent>& EvenementErreur();
}  // namespace ServicesApplication

// ---- Storage ----------------------------------------------------------------------------------

// The data of a service.
class TStockageDonnees : public TObject {
  QL_CLASS(TStockageDonnees, TObject)

 public:
  explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}
  TObject* Proprietaire() const { return FProprietaire; }
  // Run before each invocation of the service that holds the storage.
  virtual void Nettoyer() {}

 private:
  TObject* FProprietaire;
};

using TListeInterfaces = std::vector<IPtr<IInterface>>;

// One list of interfaces for every thread, holding a reference to each. The service over it is
// used by one thread at a time.
class TStockageInterfaces : public TStockageDonnees {
  QL_CLASS(TStockageInterfaces, TStockageDonnees)

 public:
  using TStockageDonnees::TStockageDonnees;
  TListeInterfaces& GetDonnees() { return FInterfaces; }

 private:
  TListeInterfaces FInterfaces;
};

// A thread's container; each per-thread storage derives its own.
struct TConteneurThread {
  virtual ~TConteneurThread() = default;
};

namespace ServiceOrvane {
// Lives as long as the thread that made it and a little longer: its flag is set once the
// thread's exit has begun, so an entry can tell an ended thread from a later one.
struct TMarqueThread {
  std::atomic<bool> Termine{false};
};
std::shared_ptr<TMarqueThread> MarqueThreadCourant();
}  // namespace ServiceOrvane

// One entry of a per-thread storage: the thread and its container.
class TObjetDeThread {
 public:
  TObjetDeThread(std::shared_ptr<ServiceOrvane::TMarqueThread> AThread,
                 std::unique_ptr<TConteneurThread> AObjet)
      : FHandleThread(std::move(AThread)), FObjet(std::move(AObjet)) {}
  bool EstThreadCourant() const;
  bool EstThreadTermine() const { return FHandleThread->Termine; }

  std::shared_ptr<ServiceOrvane::TMarqueThread> FHandleThread;
  std::unique_ptr<TConteneurThread> FObjet;
};

// One container per thread, made on the thread's first request. The containers of ended
// threads are released by Nettoyer, the others with the storage.
class TStockageParThread : public TStockageDonnees {
  QL_CLASS(TStockageParThread, TStockageDonnees)

 public:
  using TStockageDonnees::TStockageDonnees;
  // Releases every container (LibererDonnees) before the derived classes go.
  void BeforeDestruction() override;

  // The calling thread's container, created under the lock on its first request.
  TConteneurThread& GetConteneur();
  Integer NombreThreads();
  // Takes out the containers of ended threads, then hands them to LibererDonneesThreadsTermines
  // once the lock is released.
  void Nettoyer() override;

 protected:
  using TConteneurs = std::vector<std::unique_ptr<TConteneurThread>>;
  virtual std::unique_ptr<TConteneurThread> CreerDonnees() = 0;
  virtual void LibererDonnees(std::unique_ptr<TConteneurThread> AObjet, bool AThreadCourant,
                              bool AThreadTermine) {}
  virtual void LibererDonneesThreadsTermines(TConteneurs AObjets);

 private:
  std::mutex FVerrou;
  std::vector<TObjetDeThread> FObjetsParThread;
};

// A list of objects per thread. When the storage owns its objects, each list frees its objects
// with itself; the objects of an ended thread move to the list of the thread that cleans up.
class TStockageObjetsParThread : public TStockageParThread {
  QL_CLASS(TStockageObjetsParThread, TStockageParThread)

 public:
  using TListeObjets = std::vector<TObject*>;

  explicit TStockageObjetsParThread(TObject* AProprietaire, bool AOwnsObjects = false)
      : TStockageParThread(AProprietaire), FOwnsObjects(AOwnsObjects) {}

  // The calling thread's list, created on its first use.
  virtual TListeObjets& GetDonnees();
  bool OwnsObjects() const { return FOwnsObjects; }

 protected:
  std::unique_ptr<TConteneurThread> CreerDonnees() override;
  void LibererDonnees(std::unique_ptr<TConteneurThread> AObjet, bool AThreadCourant,
                      bool AThreadTermine) override;
  void LibererDonneesThreadsTermines(TConteneurs AObjets) override;

 private:
  const bool FOwnsObjects;
};

// A list of interfaces per thread; a list releases its interfaces with itself.
class TStockageInterfacesParThread : public TStockageParThread {
  QL_CLASS(TStockageInterfacesParThread, TStockageParThread)

 public:
  using TListeInterfaces = ql::TListeInterfaces;
  using TStockageParThread::TStockageParThread;

  // The calling thread's list, created on its first use.
  virtual TListeInterfaces& GetDonnees();

 protected:
  std::unique_ptr<TConteneurThread> CreerDonnees() override;
};

// ---- Services ---------------------------------------------------------------------------------

class TServiceOrvane : public TObjetInterfacable, public virtual IServiceOrvane {
  QL_CLASS(TServiceOrvane, TObjetInterfacable)

 public:
  // Inactive; frees itself on its last release. The storage is owned when its owner is the
  // service.
  TServiceOrvane(String ANom, TStockageDonnees* AStockage);
  ~TServiceOrvane() override;

  String GetNom() override { return FNom; }
  bool GetServiceActif() override { return FActif; }
  // A change of the flag is published through the activation event.
  void SetServiceActif(bool AValeur) override;
  bool GetInvoquerUneSeuleFois() override { return FInvoquerUneSeuleFois; }
  void SetInvoquerUneSeuleFois(bool AValeur) override { FInvoquerUneSeuleFois = AValeur; }
  // Lets the storage clean up, runs Executer and hands its error back; a nested invocation does
  // nothing. A service to be invoked once deactivates itself afterwards.
  void Invoquer(IPtr<IErreur>& AErreur) override;

 protected:
  // The service's own work.
  virtual void Executer(IPtr<IErreur>& AErreur) = 0;

  String FNom;
  std::atomic<bool> FInvoquerUneSeuleFois = false;
  bool FInvocationEnCours = false;
  std::atomic<bool> FActif = false;
  TStockageDonnees* FStockage;
};

// A service over the calling thread's list of objects.
class TServiceObjets : public TServiceOrvane, public virtual IServiceObjets {
  QL_CLASS(TServiceObjets, TServiceOrvane)

 public:
  TServiceObjets(String ANom, TStockageObjetsParThread* AStockage);

  // Appends the object unless it is there; true when added.
  bool Ajouter(TObject* AObjet) override;
  // Takes it out without freeing it; true when found.
  bool Enlever(TObject* AObjet) override;
  Integer Chercher(TObject* AObjet) override;

 protected:
  TStockageObjetsParThread::TListeObjets& Objets();
};

// A service over a list of interfaces: the calling thread's with a per-thread storage, the one
// list of a TStockageInterfaces (made and owned by the service when it is given no storage).
class TServiceInterfaces : public TServiceOrvane, public virtual IServiceInterfaces {
  QL_CLASS(TServiceInterfaces, TServiceOrvane)

 public:
  // Over a TStockageInterfaces of its own.
  explicit TServiceInterfaces(String ANom) : TServiceInterfaces(std::move(ANom), static_cast<TStockageInterfaces*>(nullptr)) {}
  TServiceInterfaces(String ANom, TStockageInterfacesParThread* AStockage);
  TServiceInterfaces(String ANom, TStockageInterfaces* AStockage);

  // True when added; false for nil or an interface already there (compared by object identity).
  bool Ajouter(IInterface* AInterface) override;
  // True when found and removed.
  bool Enlever(IInterface* AInterface) override;
  // The position in the list, -1 when absent.
  Integer Chercher(IInterface* AInterface);
  // A copy of the list, in registration order.
  TListeInterfaces Interfaces();

 protected:
  // Takes a storage made by a derived class (a per-thread one), owned when its owner is the
  // service.
  void DefinirStockage(TStockageInterfacesParThread* AStockage);
  TListeInterfaces& Liste();

 private:
  TStockageInterfaces* FStockageUnique = nullptr;
  TStockageInterfacesParThread* FStockageParThread = nullptr;
};

// ---- The registry -----------------------------------------------------------------------------

// The registry of the application's services, invoked when the event loop is idle.
class TServicesApplication : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TServicesApplication, TClasseFinalisable)

 public:
  // S_Defaut services run whenever the loop finds its queue empty, S_OnIdle ones from the idle
  // event; both come from the idle handlers of the event loop here.
  enum TypeGenreService : Byte { S_Defaut, S_OnIdle };
  enum TypePriorite : Byte { PS_1, PS_2, PS_3 };

  // Moves the service to the list of (kind, priority) and activates it when asked; true when
  // it was not registered before. The first call hooks the registry to the idle handlers.
  static bool Ajouter(IServiceOrvane* AService, TypeGenreService AGenre, bool AActiver,
                      TypePriorite APriorite);
  // True when found; does nothing before the lists exist.
  static bool Enlever(IServiceOrvane* AService);
  // The active services of the kind, PS_1 first, each in registration order. Errors are the
  // services' own business.
  static void Invoquer(TypeGenreService AGenre);
  // Deactivates every registered service; they stay registered.
  static void Arreter();
  static void Finaliser();
};

// ---- Singletons -------------------------------------------------------------------------------

// The access point of one service that exists at most once in the process. A concrete singleton
// S derives from TSingletonServiceDe<S, parent> and gives
//   static <service pointer> GetService(bool ACreer);
// which creates the service on the first call with ACreer and registers it with the application's
// services (TInstanceService does both, safe from any thread), and answers nil otherwise. The pointer is
// borrowed: the singleton holds the service until its Finaliser.
class TSingletonService : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonService, TClasseFinalisable)

 protected:
  // Registers a service just created with the application's services (default kind).
  static void Enregistrer(IServiceOrvane* AService, TServicesApplication::TypePriorite APriorite,
                          bool AActiver);
  // Removes it from the application's services.
  static void Desenregistrer(IServiceOrvane* AService);
};

class TSingletonServiceObjets : public TSingletonService {
  QL_CLASSE_STATIQUE(TSingletonServiceObjets, TSingletonService)
};

class TSingletonServiceInterfaces : public TSingletonService {
  QL_CLASSE_STATIQUE(TSingletonServiceInterfaces, TSingletonService)
};

// The class operations of a singleton, all through S::GetService.
template <class S, class Parent = TSingletonService>
class TSingletonServiceDe : public Parent {
 public:
  // Creates the service.
  static String GetNom() { return S::GetService(true)->GetNom(); }
  // False while the service does not exist.
  static bool GetServiceActif() {
    auto* s = Pointeur(S::GetService(false));
    return s && s->GetServiceActif();
  }
  // Creates the service only when activating.
  static void SetServiceActif(bool AValeur) {
    if (auto* s = Pointeur(S::GetService(AValeur))) s->SetServiceActif(AValeur);
  }
  static bool GetInvoquerUneSeuleFois() {
    auto* s = Pointeur(S::GetService(false));
    return s && s->GetInvoquerUneSeuleFois();
  }
  // Creates the service only when the value is true.
  static void SetInvoquerUneSeuleFois(bool AValeur) {
    if (auto* s = Pointeur(S::GetService(AValeur))) s->SetInvoquerUneSeuleFois(AValeur);
  }
  // Creates the service and invokes it.
  static void Invoquer(IPtr<IErreur>& AErreur) { Pointeur(S::GetService(true))->Invoquer(AErreur); }

 protected:
  template <typename P>
  static auto* Pointeur(const P& AService) {
    if constexpr (std::is_pointer_v<P>) return AService;
    else return AService.get();
  }
};

template <class S>
class TSingletonServiceObjetsDe : public TSingletonServiceDe<S, TSingletonServiceObjets> {
  using Base = TSingletonServiceDe<S, TSingletonServiceObjets>;

 public:
  // Creates the service.
  static bool Ajouter(TObject* AObjet) { return Base::Pointeur(S::GetService(true))->Ajouter(AObjet); }
  // False, and -1, when the service does not exist.
  static bool Enlever(TObject* AObjet) {
    auto* s = Base::Pointeur(S::GetService(false));
    return s && s->Enlever(AObjet);
  }
  static Integer Chercher(TObject* AObjet) {
    auto* s = Base::Pointeur(S::GetService(false));
    return s ? s->Chercher(AObjet) : -1;
  }
};

template <class S>
class TSingletonServiceInterfacesDe : public TSingletonServiceDe<S, TSingletonServiceInterfaces> {
  using Base = TSingletonServiceDe<S, TSingletonServiceInterfaces>;

 public:
  // Creates the service.
  static bool Ajouter(IInterface* AInterface) {
    return Base::Pointeur(S::GetService(true))->Ajouter(AInterface);
  }
  // False when the service does not exist.
  static bool Enlever(IInterface* AInterface) {
    auto* s = Base::Pointeur(S::GetService(false));
    return s && s->Enlever(AInterface);
  }
};

// The one service of a singleton: made once under a lock by its maker, then registered with the
// application's services (default kind) by the thread that made it, held until Liberer.
template <class TService>
class TInstanceService {
 public:
  // The service, made by AFabrique (answering a new TService*) when missing and asked for.
  template <typename F>
  TService* Obtenir(bool ACreer, F&& AFabrique, TServicesApplication::TypePriorite APriorite,
                    bool AActiver) {
    TService* cree = nullptr;
    {
      std::lock_guard verrou(FVerrou);
      if (FObjet || !ACreer) return FObjet;
      cree = AFabrique();
      FService = IPtr<IServiceOrvane>(cree);
      FObjet = cree;
    }
    // Outside the lock: the activation event may ask the singleton again.
    TServicesApplication::Ajouter(cree, TServicesApplication::S_Defaut, AActiver, APriorite);
    return cree;
  }
  // Takes the service out of the application's services and releases it.
  void Liberer() {
    IPtr<IServiceOrvane> service;
    {
      std::lock_guard verrou(FVerrou);
      service = std::move(FService);
      FService = nullptr;
      FObjet = nullptr;
    }
    if (service) TServicesApplication::Enlever(service.get());
  }

 private:
  std::mutex FVerrou;
  IPtr<IServiceOrvane> FService;
  TService* FObjet = nullptr;
};

}  // namespace ql
