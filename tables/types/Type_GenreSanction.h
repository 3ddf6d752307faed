// The kind of a sanction nature.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreSanction : Byte {
  GS_Avertissement,
  GS_Blame,
  GS_ExclusionTemporaire,
  GS_ExclusionDefinitive,
  GS_Autre_Exclusion,
  GS_ExclusionInternat,
  GS_ExclusionDP,
  GS_Autre_Sanction
};
QL_ENUM(TypeGenreSanction, GS_Avertissement, GS_Blame, GS_ExclusionTemporaire, GS_ExclusionDefinitive,
        GS_Autre_Exclusion, GS_ExclusionInternat, GS_ExclusionDP, GS_Autre_Sanction)

}  // namespace ql
