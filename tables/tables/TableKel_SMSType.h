// The SMS-template table of the school base: the shared record form read through this
// product's message enumerations.
#pragma once

#include "tables/tables/TableCP_SMSType.h"
#include "tables/types/Type_CategorieMessage.h"
#include "tables/types/Type_GenreIndividuMessage.h"

namespace ql {

class TXiSMSType : public TXiSMSTypeCP {
  QL_CLASS(TXiSMSType, TXiSMSTypeCP)

 public:
  using TXiSMSTypeCP::TXiSMSTypeCP;

  // None or one; ERangeError for a kind outside its enumeration.
  std::vector<Cardinal> ListeParGenreDestinataireLibelle(TypeGenreIndividuMessage AGenre, const String& ALibelle);
  // By label; ERangeError for a value outside its enumeration.
  std::vector<Cardinal> ListeParGenreDestinataireCategorie(TypeGenreIndividuMessage AGenre,
                                                           TypeCategorieMessage ACategorie);
  // The low byte of the stored value.
  static TypeCategorieMessage Categorie(const TypeSMSTypeCP& ASMS) {
    return TypeCategorieMessage(Byte(ValeurCategorieMessage(ASMS._Categorie)));
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSTypeCP& ASMS) {
    return TypeGenreIndividuMessage(Byte(ASMS._GenreDestinataire));
  }
};

}  // namespace ql
