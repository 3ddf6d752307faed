// Origin of a level: the user's, or one of the seven predefined levels (sixième to terminale).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationNiveau : Byte { OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE };
QL_ENUM(TypeOrigineCreationNiveau, OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME, OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE)

}  // namespace ql
