// The kind of a teaching service: of a sub-subject or of a subject.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreService : Byte { GS_SousMatiere, GS_Matiere };
QL_ENUM(TypeGenreService, GS_SousMatiere, GS_Matiere)

}  // namespace ql
