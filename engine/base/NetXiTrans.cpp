#include "engine/base/NetXiTrans.h"

#include <exception>

#include "engine/base/CommandeModificationArticle.h"
#include "engine/base/NetBase.h"
#include "engine/tables/BaseXi.h"
#include "foundation/values/Erreur.h"
#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/SysUtils.h"

namespace ql {

void TNetXiTrans::ExecuterCommande(TCommandeModification* commande, IPtr<IResultat>& resultat) {
  resultat = nullptr;
  try {
    // Replayed orders come one after another: the class chain answers, not a dynamic cast.
    if (!EstDeClasse<TCommandeModificationArticle>(commande)) throw EInvalidCast(STranstypageIncorrect);
    auto* article = static_cast<TCommandeModificationArticle*>(commande);
    IPtr<IErreur> erreur;
    AppliquerModification(article->GetConteneur(), article->GetGenre(), erreur,
                          article->GetIdentifiant());
    resultat = erreur;
  } catch (Exception& e) {
    resultat = IPtr<IResultat>(Construire<TErreur>(e.Message()));
  } catch (std::exception& e) {
    resultat = IPtr<IResultat>(Construire<TErreur>(Utf8ToString(e.what())));
  }
}

void TNetXiTrans::Publier(TypeOperation operation, const void* argument, Cardinal numero) {
  if (TBaseXi* tables = GetBaseXi())
    tables->GetPublisher().NotifierTable(GetTable(), operation, const_cast<void*>(argument),
                                         numero);
}

TNetXi* TNetXiTrans::AvantModification(TypeModificationArticle genre, Cardinal numero,
                                       const void* article) {
  switch (genre) {
    case TypeModificationArticle::Creation:
      Publier(TypeOperation::cNotifAvantCreation, article, numero);
      break;
    case TypeModificationArticle::Modification:
      Publier(TypeOperation::cNotifAvantModification, article, numero);
      break;
    case TypeModificationArticle::Suppression:
      Publier(TypeOperation::cNotifAvantSuppression, nullptr, numero);
      break;
  }
  return TNetXi::AvantModification(genre, numero, article);
}

void TNetXiTrans::ApresModification(TypeModificationArticle genre, Cardinal numero) {
  TNetXi::ApresModification(genre, numero);
  TXiClientServeur_* table = GetTable();
  const void* article = table && table->ArticleExiste(numero) ? table->ContenuDe(numero) : nullptr;
  switch (genre) {
    case TypeModificationArticle::Creation:
      Publier(TypeOperation::cNotifApresCreation, article, numero);
      break;
    case TypeModificationArticle::Modification:
      Publier(TypeOperation::cNotifApresModification, article, numero);
      break;
    case TypeModificationArticle::Suppression:
      Publier(TypeOperation::cNotifApresSuppression, nullptr, numero);
      break;
  }
}

void TNetXiTrans::NotifierModification(TypeModificationArticle genre, Cardinal numero) {
  TNetBase* base = GetNetBase();
  if (!base || !base->GetSuiviModifications() || !base->GetCommandesImmediates()) return;
  IPtr<IEnregistrementCommandes> enregistrement = QueryAs<IEnregistrementCommandes>(base);
  if (!enregistrement || !enregistrement->EnregistreModifications()) return;
  Possede<TCommandeModificationArticle> commande(
      Construire<TCommandeModificationArticle>(static_cast<TNetXi*>(this), numero, genre));
  enregistrement->AjouterCommande(commande.release());
}

}  // namespace ql
