// A class or a group of a forecast structure.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreStructure : Byte { GS_Classe, GS_Groupe };
QL_ENUM(TypeGenreStructure, GS_Classe, GS_Groupe)

}  // namespace ql
