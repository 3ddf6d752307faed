// How a resource's timetable is published.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenrePublication : Byte { gpDazImpression, gpDazHTML, gpDazActualiseHTML };
QL_ENUM(TypeGenrePublication, gpDazImpression, gpDazHTML, gpDazActualiseHTML)

}  // namespace ql
