// States of a meal absence (planned, effective, validated) and their sets, one byte.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEtatAbsenceRepas : Byte { EAR_Prevue, EAR_Effective, EAR_Validee };
QL_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)

using TypeSetEtatAbsenceRepas = SetOf<TypeEtatAbsenceRepas, 0, 2>;
static_assert(sizeof(TypeSetEtatAbsenceRepas) == 1);

}  // namespace ql
