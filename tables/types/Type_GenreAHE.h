// Who defines a kind of teachers' activity outside teaching: the establishment or the academy.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreAHE : Byte { Etablissement, Academie };
QL_ENUM(TypeGenreAHE, Etablissement, Academie)

}  // namespace ql
