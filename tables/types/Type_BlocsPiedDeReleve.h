// The two footer blocks of a transcript.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeBlocsPiedDeReleve : Byte { BPR_VieScolaire, BPR_Appreciation };
QL_ENUM(TypeBlocsPiedDeReleve, BPR_VieScolaire, BPR_Appreciation)

}  // namespace ql
