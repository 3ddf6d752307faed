// The kind of an intervention at the infirmary.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeTypeInterventionInfirmerie : Byte { TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire };
QL_ENUM(TypeTypeInterventionInfirmerie, TII_Aucun, TII_Breve, TII_Prolongee, TII_Temporaire)

}  // namespace ql
