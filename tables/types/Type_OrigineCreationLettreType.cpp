#include "tables/types/Type_OrigineCreationLettreType.h"

#include "platform/rtl/MessagesExceptions.h"

namespace ql {

Integer OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AOrigine) {
  const Integer o = Integer(Byte(AOrigine));
  if (o > Integer(TypeOrigineCreationLettreType::OCLT_Pre_ProfStage)) throw ERangeError(SValeurHorsLimites);
  return o;
}

}  // namespace ql
