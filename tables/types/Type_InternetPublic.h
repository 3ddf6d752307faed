// The audiences of the web space (who may see a news item or an event), and their set.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreInternetPublic : Byte {
  InternetPublic_Classe,
  InternetPublic_Groupe,
  InternetPublic_Professeur,
  InternetPublic_Parent,
  InternetPublic_Eleve,
  InternetPublic_MaitreDeStage,
  InternetPublic_Inspecteur,
  InternetPublic_Personnel
};
QL_ENUM(TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Groupe, InternetPublic_Professeur,
        InternetPublic_Parent, InternetPublic_Eleve, InternetPublic_MaitreDeStage, InternetPublic_Inspecteur,
        InternetPublic_Personnel)

// Bit n for value n: one byte.
using TypeListeInternetPublics = SetOf<TypeGenreInternetPublic, 0, 7>;
static_assert(sizeof(TypeListeInternetPublics) == 1);

}  // namespace ql
