// The kind of school-life event a follow-up is about, and so the table its element designates.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreAbsenceRetard : Byte { GAR_Absence, GAR_Retard, GAR_AbsenceRepas, GAR_AbsenceInternat };
QL_ENUM(TypeGenreAbsenceRetard, GAR_Absence, GAR_Retard, GAR_AbsenceRepas, GAR_AbsenceInternat)

}  // namespace ql
