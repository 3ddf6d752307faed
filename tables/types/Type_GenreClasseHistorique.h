// The table of a history line's class: the current classes or the classes kept for the history.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreClasseHistorique : Byte { CH_Classe, CH_ClasseHistorique };
QL_ENUM(TypeGenreClasseHistorique, CH_Classe, CH_ClasseHistorique)

}  // namespace ql
