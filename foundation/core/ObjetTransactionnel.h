// Objects that follow the transactions of their base with a chain of backup copies, and the
// per-base collection of transactional singletons.
//
// A transaction is opened lazily: InitTransaction only counts it. The first change made inside
// it calls SauvegarderAvantModification, which takes the copy; Rollback puts the copy back,
// Commit drops it.
//
// Each class that adds state overrides RestaurerDepuisCopie to copy the fields it declares,
// then calls its parent's, and keeps a default constructor so that copies can be made.
#pragma once

#include <map>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"

namespace ql {

class TObjetTransactionnel : public TObject, public virtual IInterface {
  QL_CLASS(TObjetTransactionnel, TObject)

 public:
  TObjetTransactionnel() = default;
  // Rolls back every level still open.
  ~TObjetTransactionnel() override;

  // Not counted: the owner decides the lifetime.
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return -1; }
  Integer _Release() override { return -1; }

  virtual void AnnulerSansCopie() {}
  // Called on a copy before its memory is released.
  virtual void LibererCopie() {}
  // Copies the state declared by this class and its parents, up to this base, from `copie`.
  virtual void RestaurerDepuisCopie(const TObjetTransactionnel& copie) {}
  virtual void Initialiser() {}
  virtual void InitTransaction();
  virtual void Commit();
  virtual void Rollback();

  // To be called before each change: inside a transaction that has not yet modified the object,
  // takes the copy that a rollback will restore. True when a copy was taken.
  bool SauvegarderAvantModification();

  bool EnTransaction() const { return FNbDemandesTransactions > 0 || FBackup != nullptr; }
  Integer NiveauTransaction() const;

 private:
  // Drops the copy at the head of the chain: it gives this object its older copy.
  TObjetTransactionnel* DetacherCopie();
  static void LibererObjetCopie(TObjetTransactionnel* copie);

  Integer FNbDemandesTransactions = 0;
  // Owned; holds in turn the copy of the enclosing level, if any.
  TObjetTransactionnel* FBackup = nullptr;
};

// One transactional singleton per class for a base, owned by the collection.
class TCollectionSingletonsTransactionnels : public TObject {
  QL_CLASS(TCollectionSingletonsTransactionnels, TObject)

 public:
  TCollectionSingletonsTransactionnels() = default;
  ~TCollectionSingletonsTransactionnels() override;

  // Takes ownership; a singleton already held for the class is freed and replaced.
  void AddOrSetValue(TClass classe, TObjetTransactionnel* singleton);
  TObjetTransactionnel* TryGetValue(TClass classe) const;
  Integer Count() const { return static_cast<Integer>(FSingletons.size()); }

  void Initialiser();
  void InitTransaction();
  void Commit();
  void Rollback();

 private:
  std::map<TClass, Possede<TObjetTransactionnel>> FSingletons;
};

}  // namespace ql
