// How a Surmark is computed: not at all, over a level, over the establishment.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreSurmark : Byte { SansSurmark, SurUnNiveau, SurLEtablissement };
QL_ENUM(TypeGenreSurmark, SansSurmark, SurUnNiveau, SurLEtablissement)

}  // namespace ql
