// Birth information of a pupil: date, town and country of birth, nationality, sex.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeInfoNaissance {
  TDateTime Date;  // 0 when not entered
  Cardinal NumeroVilleNaissance = 0;
  Cardinal NumeroPaysNat = 0;
  Cardinal NumeroPaysNaissance = 0;
  ByteBool Sexe;  // true for a girl
};
QL_RECORD(TypeInfoNaissance, Date, NumeroVilleNaissance, NumeroPaysNat, NumeroPaysNaissance, Sexe)

}  // namespace ql
