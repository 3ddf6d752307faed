// Random codes without the letters and digits that are easily confused, for access codes and
// passwords.
#pragma once

#include "foundation/core/ClasseNonInstanciable.h"
#include "platform/rtl/String.h"

namespace ql {

class TCustomCodage : public TClasseNonInstanciable {
  QL_CLASSE_STATIQUE(TCustomCodage, TClasseNonInstanciable)

 public:
  static constexpr StringView Majuscules = u"ABCDEFHJKMNPQRSTUVWXYZ";
  static constexpr StringView Chiffres = u"2345789";
  static constexpr StringView Minuscules = u"abcdefhjkmnpqrstuvwxyz";

  // ANombreCaracteres characters drawn one at a time, uniformly, from the upper-case letters,
  // then the digits when asked, then the lower-case letters when asked. Without repetition
  // (honoured only when fewer characters are asked than the alphabet holds) a character already
  // in the code is drawn again. The draws come from the system's cryptographic generator, since
  // the codes serve as access codes and passwords.
  static String GetRandomString(Integer ANombreCaracteres, bool ASansRepetition,
                                bool AMelangerMinEtMaj, bool AAvecChiffres);
};

}  // namespace ql
