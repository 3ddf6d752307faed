// A family's or a teacher's wish for a meeting.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeVoeuRencontre : Byte { Facultatif, Souhaite, Indispensable, PasRencontre };
QL_ENUM(TypeVoeuRencontre, Facultatif, Souhaite, Indispensable, PasRencontre)

}  // namespace ql
