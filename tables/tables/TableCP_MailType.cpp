#include "tables/tables/TableCP_MailType.h"

namespace ql {

TXiMailTypeCP_Base::TXiMailTypeCP_Base() { IndexCategorieLibelle = DeclarerIndex(true, {u"_Categorie", u"Libelle"}); }

std::vector<Cardinal> TXiMailTypeCP::ListeParCategorie(Integer ACategorie) {
  return OutilsTables::ListePar(IndexCategorieLibelle, &TypeMailTypeCP::_Categorie, ACategorie);
}

}  // namespace ql
