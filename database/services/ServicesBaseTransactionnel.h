// The services whose operations run in transactions of their own.
//
// A transactional operation takes a TGardeTransaction: the transaction opens with it, Valider
// commits it, and a guard left without an end rolls it back. An exception raised by the steps
// therefore reaches the caller unchanged (same object, same class, same message) after the
// rollback:
//
//   void TServiceX::Operation(...) {
//     TGardeTransaction transaction(*this);
//     ... steps ...
//     transaction.Valider();
//   }
//
// A result-returning operation ends with transaction.TerminerSelonResultat(resultat) instead.
#pragma once

#include "database/services/ServicesBase.h"

namespace ql {

struct ITransactionBase;
struct IResultat;

class TServicesBaseTransactionnel : public TServicesBase {
  QL_CLASS(TServicesBaseTransactionnel, TServicesBase)

 public:
  using TServicesBase::TServicesBase;

  // A new transaction of the base, nested under its current one (whose local flag it takes).
  IPtr<ITransactionBase> DebuterTransaction();
  // Nothing for a nil transaction; a rollback when the result is an error; a commit otherwise
  // (no result, or a result without error, a cancellation without error included).
  static void TerminerTransactionSelonResultat(ITransactionBase* ATransaction, IResultat* AResultat);
};

// One transaction of an operation (see the header comment). Not copied.
class TGardeTransaction {
 public:
  explicit TGardeTransaction(TServicesBaseTransactionnel& AService);
  // Takes over a transaction already opened (nil: the guard does nothing).
  explicit TGardeTransaction(IPtr<ITransactionBase> ATransaction);
  // Rolls back unless ended; a failing rollback never replaces the exception being raised.
  ~TGardeTransaction();
  TGardeTransaction(const TGardeTransaction&) = delete;
  TGardeTransaction& operator=(const TGardeTransaction&) = delete;

  void Valider();
  void Annuler();
  // TerminerTransactionSelonResultat on this transaction.
  void TerminerSelonResultat(IResultat* AResultat);

  ITransactionBase* Transaction() const { return FTransaction.get(); }
  bool EstTerminee() const { return FTerminee; }

 private:
  IPtr<ITransactionBase> FTransaction;
  bool FTerminee = false;
};

}  // namespace ql
