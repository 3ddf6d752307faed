// The kinds of entity that can be filed under a family, and their set.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreFamille : Byte { FAM_Aucun, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur, FAM_Groupe,
                                     FAM_Salle, FAM_Cours };
QL_ENUM(TypeGenreFamille, FAM_Aucun, FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur, FAM_Groupe, FAM_Salle,
        FAM_Cours)

// Bit n for value n: one byte.
using TypeGenresFamille = SetOf<TypeGenreFamille, 0, 7>;
static_assert(sizeof(TypeGenresFamille) == 1);

}  // namespace ql
