// The tables object of one open base: its parameter sets, data tables and query objects,
// assembled in a fixed order of virtual steps that the school bases fill; access to its tables
// by class, to its services by interface, and to its transactions through a manager.
#pragma once

#include <map>
#include <vector>

#include "engine/tables/I_GestionnaireArticlesInitiaux.h"
#include "foundation/core/I_TransactionBase.h"
#include "foundation/core/ObjetInterfacable.h"
#include "foundation/values/ParametresBase.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

class TXi;
class TXiClientServeur_;
class TAssocParGenreValeurEtTable;
class TListeProxiesServicesInvocables;
class TCollectionSingletonsTransactionnels;
class TBaseXi;

// Bases of the query objects and display query objects that a base creates and owns.
class TRequetesXi : public TObjetInterfacable {
  QL_CLASS(TRequetesXi, TObjetInterfacable)

 public:
  // Owned by the tables object.
  TRequetesXi() : TObjetInterfacable(false) {}
};

class TRequetesVisu : public TRequetesXi {
  QL_CLASS(TRequetesVisu, TRequetesXi)
};

// The publisher of a base: parameter-set changes and table events. Table events go along the
// path "XICS", the table's class name, the operation, the record number.
class TPublisherBaseXi : public TPublisherParametresBase {
  QL_CLASS(TPublisherBaseXi, TPublisherParametresBase)

 public:
  explicit TPublisherBaseXi(TBaseXi* tables = nullptr) : FBaseXi(tables) {}

  // "XICS", the table's class name when a table is given, the operation's text unless generic
  // without a number, then the number when not 0.
  static TypeChemin EvenementTable(const TXi* table, TypeOperation operation, Cardinal numero);
  // A nil table subscribes to the events of every table.
  bool AbonnerTable(const TXi* table, TypeOperation operation, Cardinal numero,
                    const TypeCallbackNotification& callback);
  bool DesabonnerTable(const TXi* table, TypeOperation operation, Cardinal numero,
                       const TypeCallbackNotification& callback);
  // Builds no path unless someone listens to that table or to every table.
  void NotifierTable(const TXi* table, TypeOperation operation, void* argument, Cardinal numero);
  Integer NombreAbonnementsTable(const TXi* table) const;

 protected:
  // Blocked while the base's transaction manager runs locally.
  bool NotificationsBloquees() const override;

 private:
  TBaseXi* FBaseXi;
  std::map<const TXi*, Integer> FAbonnementsTables;
};

// One table seen as a transaction: its commit and rollback close the level it requested.
struct TypeTransactionXi {
  TXi* Table = nullptr;
  void Valider();
  void Annuler();
};

// The transaction of a whole base: one level per table plus the transactional singletons.
struct TypeTransactionBaseXi {
  TCollectionSingletonsTransactionnels* Singletons = nullptr;
  std::vector<TypeTransactionXi> Tables;

  // Every table's commit (table order), then the singletons'. The record is then empty.
  void Valider() { Fermer(true); }
  // Every table's rollback (table order), then the singletons'. The record is then empty.
  void Annuler() { Fermer(false); }
  // Forgets the tables and singletons without closing anything.
  void Abandonner();
  bool EstVide() const { return Singletons == nullptr && Tables.empty(); }

 private:
  // Every table is served even when one raises; the first exception is raised again at the end,
  // so that no table is left with a level open.
  void Fermer(bool valider);
};

class TBaseXi : public TObject {
  QL_CLASS(TBaseXi, TObject)

 public:
  // Creates the owned containers. The assembly steps (virtual) run in AfterConstruction, so a
  // tables object is built with Construire.
  explicit TBaseXi(Integer numeroBase);
  ~TBaseXi() override;

  // Parameter sets, tables, kinds, references, query objects, display query objects. When a
  // step raises, the object frees itself and the exception goes on to the caller of Construire.
  void AfterConstruction() override;

  // Assembly steps and the other virtual operations, in slot order.
  virtual void CreerParametres() {}
  virtual void CreerTables() = 0;
  virtual void AssocierGenresEtTables() {}
  virtual void CreerRequetes() {}
  virtual void CreerRequetesVisu() {}
  virtual void SetServices(TListeProxiesServicesInvocables* services) { FServices = services; }
  // The tables whose records live only while something references them.
  virtual std::vector<TClass> ClassesAPurger() { return {}; }
  // Called once every table of the base has been emptied: the parameter sets back to their
  // defaults.
  virtual void Reinitialiser() {}
  // Deletes, table by table in ClassesAPurger order and number by number, every
  // record that nothing references; a deletion that raises is skipped.
  virtual void Purger();

  // Registration; the tables object takes ownership.
  void AjouterParametres(TParametresBase* parametres);
  void AjouterTable(TXiClientServeur_* table);
  void AjouterRequetes(TRequetesXi* requetes);
  // Objects the base keeps for others: one per class, or just owned.
  void AjouterObjetParClasse(TClass classe, TObject* objet);
  TObject* GetObjetParClasse(TClass classe) const;
  void AjouterObjetPossede(TObject* objet);

  Integer NombreTables() const { return static_cast<Integer>(FTables.size()); }
  TXiClientServeur_* GetTableParIndice(Integer indice) const;
  // The table registered under exactly that class, or nil.
  TXiClientServeur_* GetTable(TClass classe) const;
  template <typename T>
  T* GetTable() const {
    return static_cast<T*>(GetTable(T::ClassInfo()));
  }
  // The exact table, else the first registered table of a class derived from it (cached).
  TXiClientServeur_* GetTableHeritee(TClass classe);

  Integer NombreParametres() const { return static_cast<Integer>(FParametres.size()); }
  TParametresBase* GetParametresParIndice(Integer indice) const;
  Integer NombreRequetes() const { return static_cast<Integer>(FRequetes.size()); }
  TRequetesXi* GetRequetesParIndice(Integer indice) const;

  // The service of an interface type from the base's service proxies: on success `*service`
  // holds the interface of that type with one reference; nothing for another kind of type.
  bool GetService(PTypeInfo typeInterface, void** service) const;
  template <typename I>
  IPtr<I> GetService() const {
    IPtr<I> service;
    GetService(TypeInfoOf<IPtr<I>>(), service.Sortie());
    return service;
  }

  // A new transaction from the manager; it ends with its Valider or Annuler.
  IPtr<ITransactionBase> OuvrirTransaction(bool locale);
  // The manager's answer; false without a manager.
  bool BlocageNotifications() const;

  // One manager per table class; a later registration replaces the earlier one.
  void AjouterGestionnaireArticlesInitiaux(TClass classeTable,
                                           IGestionnaireArticlesInitiaux* gestionnaire);
  // For one table class, or for every table (nil class) in registration order: reserved, then
  // predefined, then (unless `sansCreation`) default records. A manager's exception is ignored.
  void CreerArticlesInitiaux(TClass classeTable, bool sansCreation);

  // Every table receives the association of kinds and tables, then declares its references.
  void DeclarerReferencesTables();
  void ApresChargementTables();
  // Every table emptied, then the transactional singletons reset.
  void ViderTables();

  Integer GetNumeroBase() const { return FNumeroBase; }
  TListeProxiesServicesInvocables* GetServices() const { return FServices; }
  IBaseTrans* GetGestionnaireTransactions() const { return FGestionnaireTransactions.get(); }
  TCollectionSingletonsTransactionnels& GetSingletons() const { return *FSingletons; }
  TPublisherBaseXi& GetPublisher() const { return *FPublisher; }
  TAssocParGenreValeurEtTable& GetAssocParGenreValeurEtTable() const { return *FAssoc; }

 private:
  friend class TSetupBaseXi;

  TListeProxiesServicesInvocables* FServices = nullptr;  // not owned
  Possede<TCollectionSingletonsTransactionnels> FSingletons;
  std::map<TClass, Possede<TObject>> FObjetsParClasse;
  std::vector<Possede<TObject>> FObjetsPossedes;
  std::map<TClass, IPtr<IGestionnaireArticlesInitiaux>> FGestionnairesArticlesInitiaux;
  std::map<TClass, TXiClientServeur_*> FTablesParClasse;
  std::map<TClass, TXiClientServeur_*> FTablesParClasseAncetre;
  Integer FNumeroBase;
  IPtr<IBaseTrans> FGestionnaireTransactions;
  std::vector<Possede<TParametresBase>> FParametres;
  std::vector<Possede<TXiClientServeur_>> FTables;
  std::vector<Possede<TRequetesXi>> FRequetes;
  Possede<TAssocParGenreValeurEtTable> FAssoc;
  Possede<TPublisherBaseXi> FPublisher;
};

// Class operations used by the base object and the transaction objects.
class TSetupBaseXi : public TObject {
  QL_CLASS(TSetupBaseXi, TObject)

 public:
  static void SetGestionnaireTransactions(TBaseXi& tables, IBaseTrans* gestionnaire);
  // Calls the tables' SetServices only when the proxies change.
  static void SetServices(TBaseXi& tables, TListeProxiesServicesInvocables* services);
  // The manager has a current transaction.
  static bool EnTransaction(const TBaseXi& tables);
  // Requests a level on every table (nothing is copied until a table changes) and on every
  // transactional singleton, and keeps them in `transaction`.
  static void DebuterTransaction(TBaseXi& tables, TypeTransactionBaseXi& transaction);
};

}  // namespace ql
