// The kind of resource a label of the timetable product corresponds to.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeCorrespondanceRessourceTym : Byte { MatiereTym, ProfTym, ClasseTym, GroupeTym };
QL_ENUM(TypeCorrespondanceRessourceTym, MatiereTym, ProfTym, ClasseTym, GroupeTym)

}  // namespace ql
