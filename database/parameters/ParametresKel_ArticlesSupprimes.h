// Copies of the school base's records deleted from a teacher's base since it was taken: one
// copy table per table, under the table's data name (the name of its data unit in the base
// file), each an empty table of the same class holding full copies of the deleted records.
#pragma once

#include <map>

#include "platform/rtl/Object.h"

namespace ql {

class TNetXi;
class TXiClientServeur_;

class TArticlesSupprimes : public TObject {
  QL_CLASS(TArticlesSupprimes, TObject)

 public:
  TArticlesSupprimes();
  ~TArticlesSupprimes() override;

  // Before the record is deleted: its copy goes into the copy table of the table file's data
  // name (created when missing); a number that does not exist adds nothing.
  void AjouterArticleSupprime(TNetXi* tableConcernee, Cardinal numeroArticleSupprime);
  // Deletes the copy of that identifier from the copy table of that name, when there is one.
  void EnleverArticleSupprime(const String& nomDonnee, Cardinal identArticleSupprime);
  // The copy table of the table file's data name, or nil.
  TXiClientServeur_* GetArticles(TNetXi* tableConcernee) const;
  TXiClientServeur_* GetArticles(const String& nomDonnee) const;
  void Vider();
  Integer Nombre() const { return Integer(FListeTables.size()); }
  // Every copy table by data name.
  const std::map<String, Possede<TXiClientServeur_>>& Tables() const { return FListeTables; }
  // The copy table of a data name, replacing a previous one.
  void DefinirArticles(const String& nomDonnee, Possede<TXiClientServeur_> copie);

 private:
  std::map<String, Possede<TXiClientServeur_>> FListeTables;
};

}  // namespace ql
