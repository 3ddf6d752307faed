// Origin of a civility: the user's, or one of the predefined titles.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationCivilite : Byte { OCC_Utilisateur, OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame };
QL_ENUM(TypeOrigineCreationCivilite, OCC_Utilisateur, OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame, OCC_Pre_MonsieurMadame)

}  // namespace ql
