// The transactional base: the transaction manager of its tables. It keeps the stack of open
// transactions (the current one holds its parent), decides whether a change is recorded as a
// modification order, and appends committed orders to the order file.
//
// The transaction objects belong to the parameter layer, which installs their factory
// (`NetBaseTrans::DefinirFabriqueTransaction`). An order taken while no transaction is open is
// committed at once.
#pragma once

#include "engine/base/NetBase.h"
#include "foundation/core/I_TransactionBase.h"
#include "foundation/values/ParametresBase.h"

namespace ql {

class TCommandeModification;
class TNetBaseTrans;

// What a table file asks of its base to record one modification as an order: whether the base
// records modifications at this moment (never while it reads or while orders are switched off,
// nor before it is loaded), and taking one order.
struct IEnregistrementCommandes : virtual IInterface {
  QL_INTERFACE(IEnregistrementCommandes, "{0B7E3C52-A4D1-4F86-9E27-5C18D6A3F940}")
  virtual bool EnregistreModifications() = 0;
  // Takes ownership of the order.
  virtual void AjouterCommande(TCommandeModification* commande) = 0;
};

// Where a parameter set's recorded change arrives (through its persistence block).
struct IGestionNetModifParametreBase : virtual IInterface {
  QL_INTERFACE(IGestionNetModifParametreBase, "{8D2F6C41-3B7A-4E95-A0C8-5E14D7B2F396}")
  virtual void ModificationParametre(const String& nomParametres, Integer identifiant,
                                     const TableauParametres& valeurs, bool forcer) = 0;
};

namespace NetBaseTrans {
// Makes a new transaction of the base, nested under its current one (the parameter layer
// installs it). Without one, opening a transaction raises.
using TFabriqueTransaction = IPtr<ITransactionBase> (*)(TNetBaseTrans& base, bool locale);
void DefinirFabriqueTransaction(TFabriqueTransaction fabrique);
TFabriqueTransaction FabriqueTransaction();

inline constexpr StringView RS_AucuneFabriqueTransactions =
    u"Aucune fabrique de transactions pour cette base";
// Texts of the errors of the order file's commit.
inline constexpr StringView RS_EcritureCommande = u"EExceptionEcritureCommande";
inline constexpr StringView RS_ReconnexionEchec = u"TentativeReconnexion en échec";
inline constexpr StringView RS_ExceptionInattendue = u"Exception inattendue sur CommitCommandes";
inline constexpr StringView RS_EcritureArticleCS = u"Erreur écriture article mode client/serveur";
}  // namespace NetBaseTrans

class TNetBaseTrans : public TNetBase,
                      public virtual IEnregistrementCommandes,
                      public virtual INetBaseTrans,
                      public virtual IGestionNetModifParametreBase {
  QL_CLASS(TNetBaseTrans, TNetBase)

 public:
  using TNetBase::TNetBase;
  // The tables given to the constructor receive this base as their transaction manager.
  void AfterConstruction() override;
  // Rolls back what is still open and leaves its tables without manager.
  void BeforeDestruction() override;

  // One level more; the tables then use the local proxies.
  virtual void DebuterTransaction();
  // One level less (never below 0).
  virtual void TerminerTransaction();
  // A transaction is open (or a local mode runs).
  bool TransactionEnCours() override;
  // Ends every open transaction (rolled back) before the processing ends.
  void TerminerTraitement() override;
  // Closing the base rolls back what is still open first.
  void FermerBase() override;
  // Unless the base works on another base's tables, the old tables lose this base as their
  // transaction manager and the new ones receive it.
  void SetBaseXi(TBaseXi* tables) override;

  // The file that receives the committed orders (not owned); forgotten when it is destroyed.
  TNetFichier* GetFichierCommandes() const { return FFichierCommandes; }
  void SetFichierCommandes(TNetFichier* fichier) { FFichierCommandes = fichier; }
  void FichierDetruit(INetFichier* fichier) override;

  // ---- IBaseTrans ----
  // A new transaction from the installed factory; it becomes the current one.
  IPtr<ITransactionBase> OuvrirTransaction(bool locale) override;
  IPtr<ITransactionBase> GetTransactionCourante() override { return FTransactionCourante; }
  void SetTransactionCourante(ITransactionBase* transaction) override;
  // A secondary base, or a current transaction that is local.
  bool ExecutionLocale() override;

  // ---- INetBaseTrans ----
  void DebuterModeLocal() override { DebuterTransaction(); }
  void FinirModeLocal() override { TerminerTransaction(); }
  // Appends the orders to the order file when the base writes its orders at once (or, forced,
  // when it does not), then hands them to the network notifier; errors: see the .cpp.
  void CommitCommandes(TableauCommandesModification& commandes, bool reconnecter,
                       bool forcer) override;

  // ---- Recording ----
  // False for a base that runs locally, while the commit-mode extension asks so, while reading
  // or while orders are switched off; otherwise whether the base is loaded.
  bool DoitEnregistrerCommandes();
  // Into the current transaction, or committed at once without one. Takes ownership.
  void AjouterCommande(Possede<TCommandeModification> commande, bool forcer);
  // IEnregistrementCommandes.
  bool EnregistreModifications() override { return DoitEnregistrerCommandes(); }
  void AjouterCommande(TCommandeModification* commande) override;
  // IGestionNetModifParametreBase: an order on the "PARAMBASE" unit when the base follows its
  // modifications, records them now, and writes them at once or is forced.
  void ModificationParametre(const String& nomParametres, Integer identifiant,
                             const TableauParametres& valeurs, bool forcer) override;

 protected:
  TNetBase* CreerInstance(Integer numeroBase, TClasseSessionDeTravail classeSession,
                          TClasseNetFichier classeFichier,
                          TMulticastEventsManager* evenementsProgramme,
                          IPersonnalisationNetBase* instanciateur, TClasseFormatter classeFormatter,
                          Cardinal options, TBaseXi* tables) override;

 private:
  // Rolls back the open transactions, innermost first.
  void AnnulerTransactionsOuvertes();
  void EcrireCommandes(const TableauCommandesModification& commandes);

  TNetFichier* FFichierCommandes = nullptr;
  IPtr<ITransactionBase> FTransactionCourante;
  TBaseXi* FTablesGerees = nullptr;
};

}  // namespace ql
