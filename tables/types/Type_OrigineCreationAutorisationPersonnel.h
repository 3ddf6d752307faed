// Origin of a staff authorisation profile: the users', or the predefined default profile.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationAutorisationPersonnel : Byte { OCAPe_Utilisateur, OCAPe_Pre_Profil1 };
QL_ENUM(TypeOrigineCreationAutorisationPersonnel, OCAPe_Utilisateur, OCAPe_Pre_Profil1)

}  // namespace ql
