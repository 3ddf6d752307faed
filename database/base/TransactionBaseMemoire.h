// The in-memory transaction of a base: one level on every table and on the transactional
// singletons, nested under the transaction that was current when it was opened, with the
// supplementary information (rollback data) that it owns.
//
// A transaction is ended once, by Valider or Annuler, and only when it is the innermost one: ending
// an outer one first rolls back and ends the inner ones, then this one, and raises
// "GestionOubliFinTransaction". Ending it a second time raises "Transaction déjà terminée".
#pragma once

#include "engine/tables/BaseXi.h"
#include "foundation/core/I_TransactionBase.h"
#include "foundation/core/ObjetInterfacable.h"

namespace ql {

namespace TransactionBaseMemoire {
inline constexpr StringView RS_OubliFinTransaction = u"GestionOubliFinTransaction";
inline constexpr StringView RS_TransactionTerminee = u"Transaction déjà terminée";
}  // namespace TransactionBaseMemoire

class TTransactionBaseMemoire : public TObjetInterfacable, public virtual ITransactionBase {
  QL_CLASS(TTransactionBaseMemoire, TObjetInterfacable)

 public:
  // Freed by its last release. The transaction opens in AfterConstruction: it becomes the
  // manager's current one (build it with Construire).
  TTransactionBaseMemoire(IBaseTrans* gestionnaire, bool locale, TBaseXi* tables);
  ~TTransactionBaseMemoire() override;
  void AfterConstruction() override;

  // ---- ITransactionBase ----
  Integer GetNiveau() override { return FNiveau; }
  void Annuler() override;
  void Valider() override;
  IPtr<ITransactionBase> OuvrirSousTransaction() override;
  void AjouterInfosSupplementaires(TableauInfosTransactionSupplementaires infos) override;
  TInfosTransactionSupplementaire* GetInfosSupplementaire(const String& nom) override;
  IPtr<ITransactionBase> GetTransactionParente() override { return FParente; }
  bool EstLocale() override { return FLocale; }

  bool EstTerminee() const { return FTerminee; }

 protected:
  // After the tables have opened their levels.
  virtual void Ouvrir() {}
  // Tables rolled back, then every information's Rollback in order.
  virtual void EffectuerAnnulation();
  // Tables committed, then every information's Commit in order.
  virtual void EffectuerValidation();
  // The parent becomes current again.
  virtual void Terminer();

  IBaseTrans* GetGestionnaire() const { return FGestionnaire.get(); }

 private:
  // Checks that this is the innermost open transaction (see the header comment).
  void VerifierTransactionCourante();
  void Finir(bool valider);

  Integer FNiveau = 0;
  IPtr<IBaseTrans> FGestionnaire;
  IPtr<ITransactionBase> FParente;
  TBaseXi* FBaseXi;
  TypeTransactionBaseXi FTables;
  bool FLocale;
  bool FTerminee = false;
  TableauInfosTransactionSupplementaires FInfos;
};

}  // namespace ql
