// How the parts of a partition were generated.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreGenerationAutomatiquePartie : Byte {
  GAPAucun,
  GAPMatiere,
  GAPDedoublement,
  GAPUnTiersDeuxTiers,
  GAPFillesGarcons,
  GAPAutre
};
QL_ENUM(TypeGenreGenerationAutomatiquePartie, GAPAucun, GAPMatiere, GAPDedoublement, GAPUnTiersDeuxTiers,
        GAPFillesGarcons, GAPAutre)

}  // namespace ql
