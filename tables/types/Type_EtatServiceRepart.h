// The state of a teacher forecast line in the automatic distribution.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEtatServiceRepart : Byte { NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart };
QL_ENUM(TypeEtatServiceRepart, NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart)

}  // namespace ql
