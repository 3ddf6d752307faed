// The state of a scheduled execution or postponement of a punishment.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEtatPunition : Byte { EP_NonDetermine, EP_Effectuee, EP_NonEffectuee };
QL_ENUM(TypeEtatPunition, EP_NonDetermine, EP_Effectuee, EP_NonEffectuee)

}  // namespace ql
