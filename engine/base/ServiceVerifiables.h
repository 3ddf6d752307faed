// The service of verifiable objects: objects that can check their own consistency register in
// it, one call verifies all of them and one event reports their errors to whoever listens.
//
// The registrations are per thread: a verification runs on the objects that the calling thread
// registered, and its event is invoked on that thread.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/journal/Verifiable.h"
#include "foundation/core/I_JournauxEvenements.h"
#include "foundation/core/MulticastEvents.h"
#include "foundation/stores/ServiceOrvane.h"

namespace ql {

// --- Services over interfaces (the application-service framework's interface lists) -------------

// One list of interfaces per thread; the list holds a reference to each.
class TStockageInterfacesParThread : public TStockageDonnees {
  QL_CLASS(TStockageInterfacesParThread, TStockageDonnees)

 public:
  using TListeInterfaces = std::vector<IPtr<IInterface>>;

  using TStockageDonnees::TStockageDonnees;
  ~TStockageInterfacesParThread() override;

  // The calling thread's list, created on its first use.
  virtual TListeInterfaces& GetDonnees();
  Integer NombreThreads();

 private:
  std::mutex FVerrou;
  std::map<std::thread::id, std::unique_ptr<TListeInterfaces>> FInterfacesParThread;
};

// A named service over the calling thread's list of interfaces.
class TServiceInterfaces : public TServiceOrvane {
  QL_CLASS(TServiceInterfaces, TServiceOrvane)

 public:
  TServiceInterfaces(String ANom, TStockageInterfacesParThread* AStockage);

  // 1 when added, 0 for nil or an interface already there (compared by object identity).
  virtual Integer Ajouter(IInterface* AInterface);
  // 1 when removed, 0 when absent.
  virtual Integer Enlever(IInterface* AInterface);
  // The position in the calling thread's list, -1 when absent.
  Integer Chercher(IInterface* AInterface);
  // A copy of the calling thread's list, in registration order.
  TStockageInterfacesParThread::TListeInterfaces Interfaces();

 protected:
  TStockageInterfacesParThread::TListeInterfaces& Liste();
};

// The access point of one interface service that exists at most once in the process.
class TSingletonServiceInterfaces : public TSingletonServiceObjets {
  QL_CLASSE_STATIQUE(TSingletonServiceInterfaces, TSingletonServiceObjets)
};

// --- The service of verifiable objects ----------------------------------------------------------

// The handler type of the verification-error event.
using TErreurVerificationEvent = Delegate<void(IErreur* AErreur)>;

// The store: after its first request a thread finds its list through a per-thread variable; once
// the store's destruction has begun every request goes to the base class.
class TStockageVerifiablesParThread : public TStockageInterfacesParThread {
  QL_CLASS(TStockageVerifiablesParThread, TStockageInterfacesParThread)

 public:
  explicit TStockageVerifiablesParThread(TObject* AProprietaire);
  void BeforeDestruction() override;
  TListeInterfaces& GetDonnees() override;

 private:
  // Tells this store from any other, also one made later at the same address.
  const std::uint64_t FNumeroSerie;
  std::atomic<bool> FDestructionCommencee = false;
};

class TServiceVerifiables : public TServiceInterfaces {
  QL_CLASS(TServiceVerifiables, TServiceInterfaces)

 public:
  using TServiceInterfaces::TServiceInterfaces;
  // Over a store of its own (TStockageVerifiablesParThread), which it frees with itself.
  explicit TServiceVerifiables(String ANom);

  // Every registered object of the calling thread verifies itself with no options; the errors are
  // gathered under "TServiceVerifiables.Verifier" and signalled when there are any.
  virtual void Verifier(IPtr<IErreur>& AErreur);
  // Only interfaces that support IVerifiable; any other answers 0.
  Integer Ajouter(IInterface* AInterface) override;
  Integer Enlever(IInterface* AInterface) override;
  // Invokes the verification-error event of the program's event manager.
  virtual void SignalerErreur(IErreur* AErreur);

 protected:
  // The service's work when the application invokes it.
  void Executer(IPtr<IErreur>& AErreur) override { Verifier(AErreur); }
};

class TSingletonVerifiables : public TSingletonServiceInterfaces {
  QL_CLASSE_STATIQUE(TSingletonVerifiables, TSingletonServiceInterfaces)

 public:
  // Creates the store and the service "TSingletonVerifiables" and registers the service among
  // the application's services (default kind, first priority), inactive; nothing when it exists.
  static void Initialiser();
  // Removes the service from the application's services and frees it.
  static void Finaliser();
  // Created when missing.
  static void GetService(IPtr<IServiceOrvane>& AService);
  static TServiceVerifiables* Service();
  // Switches the service on or off.
  static void SetServiceActif(bool AActif);
  static bool GetServiceActif();
};


namespace ServiceVerifiables {

// The program's event manager: the application's once it installed it, else one of this unit.
TMulticastEventsManager& GestionnaireEvenements();
// Null puts this unit's manager back. The manager must outlive its installation.
void DefinirGestionnaireEvenements(TMulticastEventsManager* AGestionnaire);
// The verification-error event of a manager, created on first use.
TMulticastEvent<TErreurVerificationEvent>& EvenementErreurVerification(TMulticastEventsManager& AGestionnaire);

// The journals registered in the extension registry; nil when the application registered none.
void GetJournauxEvenements(IPtr<IJournauxEvenements>& AJournaux);

}  // namespace ServiceVerifiables

}  // namespace ql
