// The kind of person who authors or assesses a record. The school base associates each kind but
// tGI_Administratif with a table, so a number of that kind is not checked.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreIndividu : Byte {
  tGI_Administratif,
  tGI_Inspecteur,
  tGI_Personnel,
  tGI_Professeur,
  tGI_ProfesseurHistorique
};
QL_ENUM(TypeGenreIndividu, tGI_Administratif, tGI_Inspecteur, tGI_Personnel, tGI_Professeur, tGI_ProfesseurHistorique)

}  // namespace ql
