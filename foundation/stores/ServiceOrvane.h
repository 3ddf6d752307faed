// The application's services: named objects that the application invokes whenever its event
// loop is idle, in registration order by kind and priority.
//
// Only what the foundation's own services stand on is here: object services whose objects are
// kept per thread, their process-wide singletons and the registry that invokes them.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>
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

// Published on the process-wide events manager of the services: a service's active flag changed,
// an invocation returned an error.
using TActivationServiceEvent = Delegate<void(IServiceOrvane* AService)>;
using TErreurServiceEvent = Delegate<void(IServiceOrvane* AService, IErreur* AErreur)>;

namespace ServicesApplication {
TMulticastEventsManager& GestionnaireEvenements();
TMulticastEvent<TActivationServiceEvent>& EvenementActivation();
TMulticastEvent<TErreurServiceEvent>& EvenementErreur();
}  // namespace ServicesApplication

// The data of a service.
class TStockageDonnees : public TObject {
  QL_CLASS(TStockageDonnees, TObject)

 public:
  explicit TStockageDonnees(TObject* AProprietaire) : FProprietaire(AProprietaire) {}
  TObject* Proprietaire() const { return FProprietaire; }

 private:
  TObject* FProprietaire;
};

// One list of objects per thread, not owning them: an object removes itself before it goes.
class TStockageObjetsParThread : public TStockageDonnees {
  QL_CLASS(TStockageObjetsParThread, TStockageDonnees)

 public:
  using TListeObjets = std::vector<TObject*>;

  using TStockageDonnees::TStockageDonnees;

  // The calling thread's list, created on its first use.
  virtual TListeObjets& GetDonnees();
  Integer NombreThreads();

 private:
  std::mutex FVerrou;
  std::map<std::thread::id, std::unique_ptr<TListeObjets>> FObjetsParThread;
};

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
  // Runs Executer and hands its error back; a nested invocation does nothing. A service to be
  // invoked once deactivates itself afterwards.
  void Invoquer(IPtr<IErreur>& AErreur) override;

 protected:
  // The service's own work.
  virtual void Executer(IPtr<IErreur>& AErreur) = 0;

  String FNom;
  bool FInvoquerUneSeuleFois = false;
  bool FInvocationEnCours = false;
  bool FActif = false;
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

// The access point of one object service that exists at most once in the process.
class TSingletonServiceObjets : public TClasseFinalisable {
  QL_CLASSE_STATIQUE(TSingletonServiceObjets, TClasseFinalisable)

 protected:
  // Registers a service just created with the application's services (default kind).
  static void Enregistrer(IServiceOrvane* AService, TServicesApplication::TypePriorite APriorite,
                          bool AActiver);
  // Removes it from the application's services.
  static void Desenregistrer(IServiceOrvane* AService);
};

}  // namespace ql
