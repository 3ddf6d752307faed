// The kind of person who authors, assesses or signs a record; the school base associates each
// kind but the administration with the table of those people.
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
