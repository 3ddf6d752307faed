// Half days and the free half-days of the week (half day h and worked column c at h * 7 + c).
#pragma once

#include "foundation/containers/Type_DemiJournee.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeDemiJoursLibres {
  ByteBool Valeurs[2 * 7]{};

  ByteBool& operator()(TypeDemiJournee ADemiJour, Integer AColonne) { return Valeurs[Integer(ADemiJour) * 7 + AColonne]; }
  bool operator()(TypeDemiJournee ADemiJour, Integer AColonne) const {
    return bool(Valeurs[Integer(ADemiJour) * 7 + AColonne]);
  }
};
QL_RECORD(TypeDemiJoursLibres, Valeurs)

}  // namespace ql
