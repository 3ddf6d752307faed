// Start or end of a place, and the two outputs (screen, printer) a time may be shown on.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypePositionPlage : Byte { H_Debut, H_Fin };
QL_ENUM(TypePositionPlage, H_Debut, H_Fin)

enum class TypeSortie : Byte { Ecran, Imprimante };
QL_ENUM(TypeSortie, Ecran, Imprimante)

using TBooleanArraySortie = TableauEnum<TypeSortie, ByteBool>;

}  // namespace ql
