// The school year a pupil's option belongs to: the current one or the previous one.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreAnnee : Byte { IA_EnCours, IA_Precedente };
QL_ENUM(TypeGenreAnnee, IA_EnCours, IA_Precedente)

}  // namespace ql
