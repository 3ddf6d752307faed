// The kinds of appreciation text for which the grading parameters hold a maximum length.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreAppreciation : Byte {
  GA_Bulletin_Professeur,
  GA_Bulletin_Generale,
  GA_Bulletin_CPE,
  GA_Releve_Professeur,
  GA_Releve_Generale,
  GA_BilanAnnuel_Professeur,
  GA_BilanAnnuel_Generale
};
QL_ENUM(TypeGenreAppreciation, GA_Bulletin_Professeur, GA_Bulletin_Generale, GA_Bulletin_CPE, GA_Releve_Professeur,
        GA_Releve_Generale, GA_BilanAnnuel_Professeur, GA_BilanAnnuel_Generale)

}  // namespace ql
