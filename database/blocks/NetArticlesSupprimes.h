// The serialisable lists of a teacher's base's deleted records, by table data name: the image of
// the edition's deleted-article copies that the "QUILLARY" block stores. Form: the one-byte
// header, the number of tables, then per table its data name, its number of records and each
// record image (TArticleNetXiSerialise) in the complete form.
#pragma once

#include <map>
#include <vector>

#include "engine/base/ArticleNetXiSerialise.h"

namespace ql {

class TNetBase;
class TArticlesSupprimes;

class TNetArticlesSupprimes : public TObjetSerialisable {
  QL_OBJET_SERIALISABLE(TNetArticlesSupprimes, TObjetSerialisable)

 public:
  using TListeArticles = std::vector<Possede<TArticleNetXiSerialise>>;

  // `base` (not owned) gives the table files by data name.
  explicit TNetArticlesSupprimes(TNetBase* base);

  void Ajouter(const String& nomTable, Possede<TArticleNetXiSerialise> article);
  void Vider() { FListes.clear(); }
  const std::map<String, TListeArticles>& Listes() const { return FListes; }

  // Emptied, then an image of every record of the copies whose table file the base has.
  void Remplir(const TArticlesSupprimes& articles);
  // The copies rebuilt from the lists: emptied first; a list whose table file the base does not
  // have, or that has no table, is left out.
  void Restituer(TArticlesSupprimes& articles) const;

  void Serialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;
  // A data name the base does not have cannot be read (nothing gives the layout of its
  // records): EExceptionLectureFichier; a data unit of that name that is no table file:
  // EInvalidCast.
  void Deserialiser(IFormatter* formateur, TClasseFormatSerialisation format) override;

 private:
  TNetBase* FBase;
  std::map<String, TListeArticles> FListes;
};

namespace NetArticlesSupprimes {
// A list naming a table the base does not have.
inline constexpr StringView RS_TableInconnue = u"Articles supprimés d'une table inconnue : %s";
// Start-up: the class is known to the serialisation metadata.
void Initialiser();
}  // namespace NetArticlesSupprimes

}  // namespace ql
