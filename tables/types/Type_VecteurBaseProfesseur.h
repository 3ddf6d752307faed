// How a teacher's grade file travelled.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeVecteurBaseProfesseur : Byte { VBP_Aucun, VBP_Email, VBP_Disquette };
QL_ENUM(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)

}  // namespace ql
