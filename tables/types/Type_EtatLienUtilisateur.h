// State of the link between a staff member and a user account.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEtatLienUtilisateur : Byte { ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise };
QL_ENUM(TypeEtatLienUtilisateur, ELU_NonDetermine, ELU_Etabli, ELU_Aucun, ELU_Desynchronise)

}  // namespace ql
