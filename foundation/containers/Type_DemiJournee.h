// The two half-days of a day, shared by the dated sets of half-days and the school tables.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeDemiJournee : Byte { Matin, ApresMidi };
QL_ENUM(TypeDemiJournee, Matin, ApresMidi)

}  // namespace ql
