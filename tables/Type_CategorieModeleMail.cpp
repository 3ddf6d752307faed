#include "tables/Type_CategorieModeleMail.h"

#include "platform/rtl/MessagesExceptions.h"
#include "platform/rtl/Exception.h"

namespace ql {

Integer CategorieModeleMailEnEntier(TypeCategorieModeleMail ACategorie) {
  const Integer o = Integer(Byte(ACategorie));
  if (o > Integer(TypeCategorieModeleMail::CMM_Divers)) throw ERangeError(SValeurHorsLimites);
  return o;
}

}  // namespace ql
