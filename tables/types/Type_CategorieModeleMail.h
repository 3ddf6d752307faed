// The category of an e-mail template, and its ordinal as the templates store it.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeCategorieModeleMail : Byte { CMM_FicheCours, CMM_FicheAbsences, CMM_FicheConseils, CMM_Divers };
QL_ENUM(TypeCategorieModeleMail, CMM_FicheCours, CMM_FicheAbsences, CMM_FicheConseils, CMM_Divers)

// The ordinal, 0 to 3; ERangeError "Valeur hors limites" outside the enumeration.
Integer CategorieModeleMailEnEntier(TypeCategorieModeleMail ACategorie);

}  // namespace ql
