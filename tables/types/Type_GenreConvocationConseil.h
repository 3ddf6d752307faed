// The kinds of person convened to a class council.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreConvocationConseil : Byte { GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel };
QL_ENUM(TypeGenreConvocationConseil, GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel)

}  // namespace ql
