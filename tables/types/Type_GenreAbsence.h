// The kind of an absence record in the national pupil-data format, and so the table of its
// motive: pupil-absence motives for an absence, lateness motives for a lateness.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreAbsence : Byte { T_Absence, T_Retard };
QL_ENUM(TypeGenreAbsence, T_Absence, T_Retard)

}  // namespace ql
