// The letter-template table of the school base: the shared record form read through this
// product's message enumerations.
#pragma once

#include "tables/tables/TableCP_LettreType.h"
#include "tables/types/Type_CategorieMessage.h"
#include "tables/types/Type_GenreIndividuMessage.h"

namespace ql {

class TXiLettreType : public TXiLettreTypeCP {
  QL_CLASS(TXiLettreType, TXiLettreTypeCP)

 public:
  using TXiLettreTypeCP::TXiLettreTypeCP;

  // By label; ERangeError for a value outside its enumeration.
  std::vector<Cardinal> ListeParGenreDestinataireCategorie(TypeGenreIndividuMessage AGenre,
                                                           TypeCategorieMessage ACategorie);
  // The low byte of the stored value.
  static TypeCategorieMessage Categorie(const TypeLettreTypeCP& ALettre) {
    return TypeCategorieMessage(Byte(ValeurCategorieMessage(ALettre._Categorie)));
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreTypeCP& ALettre) {
    return TypeGenreIndividuMessage(Byte(ALettre._GenreDestinataire));
  }
  // The root folder of the letter templates' documents; empty when that kind of external file
  // is not configured.
  String RepertoireRacineFichiers();

  // The kind of external file of the templates' documents.
  static constexpr Cardinal GenreFichierExterneLettreType = 2;
};

}  // namespace ql
