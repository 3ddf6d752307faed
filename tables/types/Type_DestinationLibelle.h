// Where a label is shown: on screen or in print.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeDestinationLibelle : Byte { PourEcran, PourImpression };
QL_ENUM(TypeDestinationLibelle, PourEcran, PourImpression)

}  // namespace ql
