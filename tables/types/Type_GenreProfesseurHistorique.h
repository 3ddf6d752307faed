// The table of a history line's teacher: the current teachers or the teachers kept for the history.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreProfesseurHistorique : Byte { PH_Professeur, PH_ProfesseurHistorique };
QL_ENUM(TypeGenreProfesseurHistorique, PH_Professeur, PH_ProfesseurHistorique)

}  // namespace ql
