// Where a pupil's orientation record was entered.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineSaisieOrientation : Byte { OSO_Aucune, OSO_Internet, OSO_Verdane, OSO_Quillary };
QL_ENUM(TypeOrigineSaisieOrientation, OSO_Aucune, OSO_Internet, OSO_Verdane, OSO_Quillary)

}  // namespace ql
