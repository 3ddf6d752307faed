#include "database/services/ServicesBaseTransactionnel.h"

#include "engine/tables/BaseXi.h"
#include "foundation/core/I_Resultat.h"
#include "foundation/core/I_TransactionBase.h"

namespace ql {

IPtr<ITransactionBase> TServicesBaseTransactionnel::DebuterTransaction() {
  return GetBase()->OuvrirTransaction(false);
}

void TServicesBaseTransactionnel::TerminerTransactionSelonResultat(ITransactionBase* ATransaction,
                                                                   IResultat* AResultat) {
  if (!ATransaction) return;
  if (AResultat && AResultat->EstErreur())
    ATransaction->Annuler();
  else
    ATransaction->Valider();
}

TGardeTransaction::TGardeTransaction(TServicesBaseTransactionnel& AService)
    : FTransaction(AService.DebuterTransaction()) {}

TGardeTransaction::TGardeTransaction(IPtr<ITransactionBase> ATransaction)
    : FTransaction(std::move(ATransaction)) {}

TGardeTransaction::~TGardeTransaction() {
  if (FTerminee || !FTransaction) return;
  FTerminee = true;
  try {
    FTransaction->Annuler();
  } catch (...) {
    // The steps' own exception (or the normal end) goes on; the transaction ended anyway.
  }
}

// Each end is marked first: a transaction that raises while it ends has ended all the same, so
// the guard never ends it a second time.
void TGardeTransaction::Valider() {
  FTerminee = true;
  if (FTransaction) FTransaction->Valider();
}

void TGardeTransaction::Annuler() {
  FTerminee = true;
  if (FTransaction) FTransaction->Annuler();
}

void TGardeTransaction::TerminerSelonResultat(IResultat* AResultat) {
  FTerminee = true;
  TServicesBaseTransactionnel::TerminerTransactionSelonResultat(FTransaction.get(), AResultat);
}

}  // namespace ql
