// The origin of an e-mail template: every template is a user's.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationMailType : Byte { OCMT_Utilisateur };
QL_ENUM(TypeOrigineCreationMailType, OCMT_Utilisateur)

}  // namespace ql
