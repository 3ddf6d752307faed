// The kind of a punishment nature.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenrePunition : Byte { GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre };
QL_ENUM(TypeGenrePunition, GP_ExclusionCours, GP_Retenues, GP_TIG, GP_Devoir, GP_Autre)

}  // namespace ql
