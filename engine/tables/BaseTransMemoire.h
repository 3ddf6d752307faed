// The in-memory transaction manager of a tables object.
#pragma once

#include "foundation/core/I_TransactionBase.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

class TBaseXi;
class TBaseTransMemoire;

namespace BaseTransMemoire {
// Makes the transaction object of the base (the assembling layer installs it): a new
// transaction over the manager, with the local flag and the tables object.
using TFabriqueTransaction = IPtr<ITransactionBase> (*)(TBaseTransMemoire& gestionnaire,
                                                       bool locale, TBaseXi* tables);
void DefinirFabriqueTransaction(TFabriqueTransaction fabrique);
TFabriqueTransaction FabriqueTransaction();
}  // namespace BaseTransMemoire

class TBaseTransMemoire : public TObjetInterfacable, public virtual IBaseTrans {
  QL_CLASS(TBaseTransMemoire, TObjetInterfacable)

 public:
  // Not freed by its last release: its owner frees it.
  explicit TBaseTransMemoire(TBaseXi* tables);

  // Raises when no transaction factory is installed.
  IPtr<ITransactionBase> OuvrirTransaction(bool locale) override;
  IPtr<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }
  void SetTransactionCourante(ITransactionBase* transaction) override {
    FTransactionCourante = IPtr<ITransactionBase>(transaction);
  }
  // A current transaction that is local.
  bool ExecutionLocale() override;

  TBaseXi* GetBaseXi() const { return FBaseXi; }

 private:
  TBaseXi* FBaseXi;
  IPtr<ITransactionBase> FTransactionCourante;
};

}  // namespace ql
