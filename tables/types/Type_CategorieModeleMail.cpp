#include "tables/types/Type_CategorieModeleMail.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/MessagesExceptions.h"

namespace ql {

Integer CategorieModeleMailEnEntier(TypeCategorieModeleMail ACategorie) {
  const Integer o = Integer(Byte(ACategorie));
  if (o > Integer(TypeCategorieModeleMail::CMM_Divers)) throw ERangeError(SValeurHorsLimites);
  return o;
}

}  // namespace ql
