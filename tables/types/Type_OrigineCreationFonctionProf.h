// Origin of a teacher's function: the user's, or one of the predefined functions.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationFonctionProf : Byte { OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction, OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr };
QL_ENUM(TypeOrigineCreationFonctionProf, OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction, OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

}  // namespace ql
