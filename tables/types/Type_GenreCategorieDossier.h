// The category of a dossier object and of a dossier.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreCategorieDossier : Byte { CD_Comportement, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun };
QL_ENUM(TypeGenreCategorieDossier, CD_Comportement, CD_Sante, CD_Social, CD_Divers, CD_Stage, CD_Aucun)

}  // namespace ql
