// Half days and the free half-days of the week (half day h and worked column c at h * 7 + c).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeDemiJournee : Byte { Matin, ApresMidi };
QL_ENUM(TypeDemiJournee, Matin, ApresMidi)

struct TypeDemiJoursLibres {
  ByteBool Valeurs[2 * 7]{};

  ByteBool& operator()(TypeDemiJournee ADemiJour, Integer AColonne) { return Valeurs[Integer(ADemiJour) * 7 + AColonne]; }
  bool operator()(TypeDemiJournee ADemiJour, Integer AColonne) const {
    return bool(Valeurs[Integer(ADemiJour) * 7 + AColonne]);
  }
};
QL_RECORD(TypeDemiJoursLibres, Valeurs)

}  // namespace ql
