// The models that timetable calendars follow.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeModeleCalendrier : Byte { Trimestriel, Semestriel, Hebdomadaire, Personnalise };
QL_ENUM(TypeModeleCalendrier, Trimestriel, Semestriel, Hebdomadaire, Personnalise)

}  // namespace ql
