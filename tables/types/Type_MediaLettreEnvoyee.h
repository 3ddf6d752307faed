// How a letter was sent (paper letter, e-mail) and the set of those ways.
#pragma once

#include "platform/rtl/SetOf.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeMediaMessage : Byte { MLE_Lettre, MLE_Courriel };
QL_ENUM(TypeMediaMessage, MLE_Lettre, MLE_Courriel)

using TypeMediaLettreEnvoyee = SetOf<TypeMediaMessage, 0, 1>;

}  // namespace ql
