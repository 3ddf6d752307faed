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
  // Only interfaces that support IVerifiable; any other answers false.
  bool Ajouter(IInterface* AInterface) override;
  bool Enlever(IInterface* AInterface) override;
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
