// How a login is computed from a person's names: the staff service and the login queries share it.
#pragma once

#include "platform/rtl/TypeInfo.h"
#include "platform/rtl/Types.h"

namespace ql {

enum class TypeModeCalculLogin : Byte { MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire };
QL_ENUM(TypeModeCalculLogin, MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire)

}  // namespace ql
