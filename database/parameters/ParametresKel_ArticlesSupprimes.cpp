#include "database/parameters/ParametresKel_ArticlesSupprimes.h"

#include "engine/base/NetXi.h"
#include "engine/tables/XiCS.h"

namespace ql {

TArticlesSupprimes::TArticlesSupprimes() = default;
TArticlesSupprimes::~TArticlesSupprimes() = default;

void TArticlesSupprimes::AjouterArticleSupprime(TNetXi* tableConcernee, Cardinal numero) {
  if (!tableConcernee || !tableConcernee->GetTable()) return;
  TXiClientServeur_* table = tableConcernee->GetTable();
  Possede<TXiClientServeur_>& copie = FListeTables[tableConcernee->GetNom()];
  if (!copie) copie.reset(table->CreerCopieVide());
  if (!table->ArticleExiste(numero)) return;
  // The copy keeps the record as it stands, its identifier included.
  static_cast<TXi*>(copie.get())->Creer(table->ContenuDe(numero));
}

void TArticlesSupprimes::EnleverArticleSupprime(const String& nomDonnee, Cardinal ident) {
  TXiClientServeur_* copie = GetArticles(nomDonnee);
  if (!copie) return;
  if (const Cardinal numero = copie->NumeroDepuisIdent(ident))
    static_cast<TXi*>(copie)->Supprimer(numero);
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(TNetXi* tableConcernee) const {
  return tableConcernee ? GetArticles(tableConcernee->GetNom()) : nullptr;
}

TXiClientServeur_* TArticlesSupprimes::GetArticles(const String& nomDonnee) const {
  const auto it = FListeTables.find(nomDonnee);
  return it == FListeTables.end() ? nullptr : it->second.get();
}

void TArticlesSupprimes::Vider() { FListeTables.clear(); }

void TArticlesSupprimes::DefinirArticles(const String& nomDonnee, Possede<TXiClientServeur_> copie) {
  FListeTables[nomDonnee] = std::move(copie);
}

}  // namespace ql
