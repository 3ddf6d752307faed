#include "tables/tables/TableKel_SMSType.h"

namespace ql {
using TSMS = TypeSMSTypeCP;

std::vector<Cardinal> TXiSMSType::ListeParGenreDestinataireLibelle(TypeGenreIndividuMessage AGenre,
                                                                   const String& ALibelle) {
  return OutilsTables::ListePar(IndexGenreDestinataireLibelle, &TSMS::_GenreDestinataire,
                                GenreIndividuMessageEnEntier(AGenre), &TSMS::Libelle, ALibelle);
}

std::vector<Cardinal> TXiSMSType::ListeParGenreDestinataireCategorie(TypeGenreIndividuMessage AGenre,
                                                                     TypeCategorieMessage ACategorie) {
  return ListeParValeursGenreDestinataireCategorie(GenreIndividuMessageEnEntier(AGenre),
                                                   CategorieMessageEnEntier(ACategorie));
}

}  // namespace ql
