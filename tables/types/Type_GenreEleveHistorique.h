// The table of a history line's pupil: the current pupils or the pupils kept for the history.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreEleveHistorique : Byte { EH_Eleve, EH_EleveHistorique };
QL_ENUM(TypeGenreEleveHistorique, EH_Eleve, EH_EleveHistorique)

}  // namespace ql
