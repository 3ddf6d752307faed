// The transaction of a base file: the in-memory transaction, the base's local mode while it is
// local, the rollback copies of the parameter sets, and the modification orders collected until
// the outermost commit, which appends them to the order file.
#pragma once

#include "database/base/TransactionBaseMemoire.h"

namespace ql {

class TNetBaseTrans;

class TNetTransaction : public TTransactionBaseMemoire, public virtual ITransactionNetBase {
  QL_CLASS(TNetTransaction, TTransactionBaseMemoire)

 public:
  // Over the base's tables; build it with Construire.
  TNetTransaction(TNetBaseTrans* base, bool locale);
  ~TNetTransaction() override;

  // ITransactionNetBase.
  void AjouterCommandes(TableauCommandesModification& commandes) override;
  Integer NombreCommandes() const { return static_cast<Integer>(FCommandes.size()); }

 protected:
  // Local mode when local; the parameter sets' rollback data when the base has "PARAMBASE".
  void Ouvrir() override;
  // The orders are freed.
  void EffectuerAnnulation() override;
  // The orders go to the parent, or, at the outermost commit, to the order file.
  void EffectuerValidation() override;
  void Terminer() override;

 private:
  TNetBaseTrans* FBase;
  TableauCommandesModification FCommandes;
  bool FModeLocal = false;
};

namespace NetTransaction {
// Start-up: the base files and the in-memory manager make these transactions.
void Initialiser();
void Finaliser();
}  // namespace NetTransaction

}  // namespace ql
