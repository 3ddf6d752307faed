// The two kinds of element of the homework book and of progression folders.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreElementCDT : Byte { tGECDT_ContenuDeCours, tGECDT_TravailAFaire };
QL_ENUM(TypeGenreElementCDT, tGECDT_ContenuDeCours, tGECDT_TravailAFaire)

}  // namespace ql
