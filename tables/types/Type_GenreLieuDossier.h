// The kind of a dossier place: an internship place or a school-life place.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreLieuDossier : Byte { LD_Stage, LD_VieScolaire };
QL_ENUM(TypeGenreLieuDossier, LD_Stage, LD_VieScolaire)

}  // namespace ql
