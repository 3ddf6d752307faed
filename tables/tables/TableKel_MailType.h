// The e-mail-template table of the school base: the shared record form read through this
// product's categories.
#pragma once

#include "tables/tables/TableCP_MailType.h"
#include "tables/types/Type_CategorieModeleMail.h"
#include "tables/types/Type_OrigineCreationMailType.h"

namespace ql {

class TXiMailType : public TXiMailTypeCP {
  QL_CLASS(TXiMailType, TXiMailTypeCP)

 public:
  // By name; ERangeError for a category outside its enumeration.
  std::vector<Cardinal> ListeParCategorieModeleMail(TypeCategorieModeleMail ACategorie) {
    return ListeParCategorie(CategorieModeleMailEnEntier(ACategorie));
  }
};

}  // namespace ql
