// The transaction interfaces of bases and the information that a transaction carries beside its
// tables.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/Interface.h"
#include "platform/rtl/Object.h"

namespace ql {

class TInfosTransactionSupplementaire;
class TCommandeModification;
using TableauInfosTransactionSupplementaires = std::vector<Possede<TInfosTransactionSupplementaire>>;

// One open transaction of a base: ended exactly once, by Valider or Annuler.
struct ITransactionBase : virtual IInterface {
  QL_INTERFACE(ITransactionBase, "{74971933-46B2-426F-8A67-2ADF27A9B759}")
  // 0 for an outermost transaction, the parent's level + 1 otherwise.
  virtual Integer GetNiveau() = 0;
  // Rolls back and ends.
  virtual void Annuler() = 0;
  // Commits and ends.
  virtual void Valider() = 0;
  // A new non-local transaction nested under the base's current one.
  virtual IPtr<ITransactionBase> OuvrirSousTransaction() = 0;
  // The transaction takes the information over.
  virtual void AjouterInfosSupplementaires(TableauInfosTransactionSupplementaires infos) = 0;
  // The first information of that exact name, or nil.
  virtual TInfosTransactionSupplementaire* GetInfosSupplementaire(const String& nom) = 0;
  virtual IPtr<ITransactionBase> GetTransactionParente() = 0;
  virtual bool EstLocale() = 0;
};

// The modification orders (engine classes) that a transaction collects until its outermost
// commit.
using TableauCommandesModification = std::vector<Possede<TCommandeModification>>;

struct ITransactionNetBase : virtual IInterface {
  QL_INTERFACE(ITransactionNetBase, "{4EFC033F-B288-4A2A-9452-AB8150493605}")
  // The transaction takes the orders over; `commandes` is left empty.
  virtual void AjouterCommandes(TableauCommandesModification& commandes) = 0;
};

// The transaction manager of a tables object.
struct IBaseTrans : virtual IInterface {
  QL_INTERFACE(IBaseTrans, "{12C7EE41-6AF1-4B83-9EF8-69E560D0F7FF}")
  virtual IPtr<ITransactionBase> OuvrirTransaction(bool locale) = 0;
  virtual IPtr<ITransactionBase> GetTransactionCourante() = 0;
  virtual void SetTransactionCourante(ITransactionBase* transaction) = 0;
  // Whether the current work runs locally; the tables object blocks its table notifications
  // meanwhile.
  virtual bool ExecutionLocale() = 0;
};

struct INetBaseTrans : virtual IBaseTrans {
  QL_INTERFACE(INetBaseTrans, "{4BED4A90-2294-434F-B03A-3D1026A57E8B}")
  // One more (one less, never below 0) local mode: the tables then use the base's local proxies.
  virtual void DebuterModeLocal() = 0;
  virtual void FinirModeLocal() = 0;
  // Writes the orders to the order file and hands them on, or frees them; `commandes` is left
  // empty whatever happens.
  virtual void CommitCommandes(TableauCommandesModification& commandes, bool reconnecter,
                               bool forcer) = 0;
};

class TInfosTransactionSupplementaire : public TObject {
  QL_CLASS(TInfosTransactionSupplementaire, TObject)

 public:
  TInfosTransactionSupplementaire() = default;
  explicit TInfosTransactionSupplementaire(String nom) : FNom(std::move(nom)) {}

  virtual void Rollback() = 0;
  virtual void Commit() {}

  const String& GetNom() const { return FNom; }

 protected:
  String FNom;
};

}  // namespace ql
