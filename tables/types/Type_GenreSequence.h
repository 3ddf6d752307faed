// The kind of an absence sequence: morning, meal, afternoon, night.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreSequence : Byte { SeqMatin, SeqRepas, SeqSoir, SeqNuit };
QL_ENUM(TypeGenreSequence, SeqMatin, SeqRepas, SeqSoir, SeqNuit)

}  // namespace ql
