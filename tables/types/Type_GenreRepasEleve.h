// Meal kinds of a pupil and sets of them.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreRepasEleve : Byte { RepasMidi, RepasSoir };
QL_ENUM(TypeGenreRepasEleve, RepasMidi, RepasSoir)
// The meals of a regime or a day: bit 0 lunch, bit 1 dinner.
using TypeRepasEleve = SetOf<TypeGenreRepasEleve, 0, 1>;

}  // namespace ql
