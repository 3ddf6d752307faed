// The kind of person a digital-workspace identifier belongs to.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreRessourceCorrespondanceENT : Byte { GRCE_Personnel, GRCE_Eleve, GRCE_Professeur, GRCE_Responsable };
QL_ENUM(TypeGenreRessourceCorrespondanceENT, GRCE_Personnel, GRCE_Eleve, GRCE_Professeur, GRCE_Responsable)

}  // namespace ql
