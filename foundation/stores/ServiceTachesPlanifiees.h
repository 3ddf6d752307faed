// The service of scheduled tasks: the application invokes it at idle time, and it runs each task
// of the calling thread that is due.
#pragma once

#include "foundation/stores/ServiceOrvane.h"

namespace ql {

class TServiceTachesPlanifiees : public TServiceObjets {
  QL_CLASS(TServiceTachesPlanifiees, TServiceObjets)

 public:
  using TServiceObjets::TServiceObjets;
  // Over a per-thread storage of its own (not owning the tasks), freed with the service.
  explicit TServiceTachesPlanifiees(String ANom);

  // Only scheduled tasks are taken: false for any other object.
  bool Ajouter(TObject* AObjet) override;
  bool Enlever(TObject* AObjet) override;

 protected:
  // Runs each task that is due; every error goes under one error "Erreur de
  // TServiceTachesPlanifiees", answered (nil when there was none).
  void Executer(IPtr<IErreur>& AErreur) override;
};

// The per-thread lists of tasks. A thread finds its list once, then keeps it at hand.
class TStockageTachesPlanifieesParThread : public TStockageObjetsParThread {
  QL_CLASS(TStockageTachesPlanifieesParThread, TStockageObjetsParThread)

 public:
  explicit TStockageTachesPlanifieesParThread(TObject* AProprietaire);

  TListeObjets& GetDonnees() override;

 private:
  // Tells this store from an earlier one at the same address, so that a thread never uses a
  // list of a store since destroyed.
  const std::uint64_t FGeneration;
};

class TSingletonTachesPlanifiees : public TSingletonServiceObjetsDe<TSingletonTachesPlanifiees> {
  QL_CLASSE_STATIQUE(TSingletonTachesPlanifiees, TSingletonServiceObjets)

 public:
  // The service "TSingletonTachesPlanifiees", created on the first call with ACreer (and then
  // registered, active, with the application's services); nil when it does not exist.
  static TServiceTachesPlanifiees* GetService(bool ACreer);
  // Leaves the application's services and frees the service.
  static void Finaliser();
};

}  // namespace ql
