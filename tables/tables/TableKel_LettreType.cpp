#include "tables/tables/TableKel_LettreType.h"

#include "tables/tables/TableCP_FichierExterne.h"

namespace ql {

std::vector<Cardinal> TXiLettreType::ListeParGenreDestinataireCategorie(TypeGenreIndividuMessage AGenre,
                                                                        TypeCategorieMessage ACategorie) {
  return ListeParValeursGenreDestinataireCategorie(GenreIndividuMessageEnEntier(AGenre),
                                                   CategorieMessageEnEntier(ACategorie));
}

String TXiLettreType::RepertoireRacineFichiers() {
  return FFichiersExternes ? FFichiersExternes->RepertoireRacineGenre(GenreFichierExterneLettreType) : String();
}

}  // namespace ql
