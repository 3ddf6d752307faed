// An ordinary agenda event or a class council.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreInternetEvenement : Byte { GIE_Autres, GIE_ConseilDeClasse };
QL_ENUM(TypeGenreInternetEvenement, GIE_Autres, GIE_ConseilDeClasse)

}  // namespace ql
