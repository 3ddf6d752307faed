// Which table an evaluation number designates: the current year's evaluations or the
// historical ones.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreEvaluation : Byte { tGE_Evaluation, tGE_EvaluationHistorique };
QL_ENUM(TypeGenreEvaluation, tGE_Evaluation, tGE_EvaluationHistorique)

}  // namespace ql
