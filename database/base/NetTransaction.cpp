#include "database/base/NetTransaction.h"

#include "engine/base/NetBaseTrans.h"
#include "engine/base/NetParametresBase.h"
#include "engine/journal/CommandeModification.h"
#include "engine/tables/BaseTransMemoire.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

TNetTransaction::TNetTransaction(TNetBaseTrans* base, bool locale)
    : TTransactionBaseMemoire(base, locale, base ? base->GetBaseXi() : nullptr), FBase(base) {}

TNetTransaction::~TNetTransaction() = default;

void TNetTransaction::Ouvrir() {
  if (!FBase) return;
  if (EstLocale()) {
    FBase->DebuterModeLocal();
    FModeLocal = true;
  }
  if (TCustomNetDonnee* donnee =
          FBase->GetDonnee(String(NetParametresBase::NomDonneeParametres))) {
    auto* parametres = dynamic_cast<TNetDonneeParametresBase*>(donnee);
    if (!parametres) throw EInvalidCast(STranstypageIncorrect);
    TableauInfosTransactionSupplementaires infos;
    infos.push_back(Possede<TInfosTransactionSupplementaire>(
        Construire<TInfosRollbackParametresBase>(&parametres->GetDictionnaire())));
    AjouterInfosSupplementaires(std::move(infos));
  }
}

void TNetTransaction::AjouterCommandes(TableauCommandesModification& commandes) {
  for (auto& commande : commandes)
    if (commande) FCommandes.push_back(std::move(commande));
  commandes.clear();
}

void TNetTransaction::EffectuerAnnulation() {
  TableauCommandesModification abandonnees;
  abandonnees.swap(FCommandes);
  TTransactionBaseMemoire::EffectuerAnnulation();
}

void TNetTransaction::EffectuerValidation() {
  TTransactionBaseMemoire::EffectuerValidation();
  if (FCommandes.empty()) return;
  TableauCommandesModification commandes;
  commandes.swap(FCommandes);
  if (const IPtr<ITransactionBase> parente = GetTransactionParente()) {
    // A parent that collects no orders (an in-memory one) lets them go with this list.
    if (const IPtr<ITransactionNetBase> net = QueryAs<ITransactionNetBase>(parente.get()))
      net->AjouterCommandes(commandes);
    return;
  }
  if (FBase) FBase->CommitCommandes(commandes, true, false);
}

void TNetTransaction::Terminer() {
  TTransactionBaseMemoire::Terminer();
  if (FModeLocal && FBase) {
    FModeLocal = false;
    FBase->FinirModeLocal();
  }
}

namespace NetTransaction {
namespace {
IPtr<ITransactionBase> TransactionNetBase(TNetBaseTrans& base, bool locale) {
  return IPtr<ITransactionBase>(Construire<TNetTransaction>(&base, locale));
}
IPtr<ITransactionBase> TransactionMemoire(TBaseTransMemoire& gestionnaire, bool locale,
                                          TBaseXi* tables) {
  return IPtr<ITransactionBase>(Construire<TTransactionBaseMemoire>(&gestionnaire, locale, tables));
}
}  // namespace

void Initialiser() {
  NetBaseTrans::DefinirFabriqueTransaction(&TransactionNetBase);
  BaseTransMemoire::DefinirFabriqueTransaction(&TransactionMemoire);
}

void Finaliser() {
  NetBaseTrans::DefinirFabriqueTransaction(nullptr);
  BaseTransMemoire::DefinirFabriqueTransaction(nullptr);
}
}  // namespace NetTransaction

}  // namespace ql
