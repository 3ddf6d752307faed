// Origin of a teacher's grade: the user's, or one of the predefined grades.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationGrade : Byte { OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE };
QL_ENUM(TypeOrigineCreationGrade, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE)

}  // namespace ql
