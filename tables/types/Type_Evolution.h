// The trend written beside an appreciation, and its one-character sign.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeEvolution : Byte { Vide, Hausse, sTable, Baisse };
QL_ENUM(TypeEvolution, Vide, Hausse, sTable, Baisse)

// "+", "=" or "-" compared whole and exactly; any other text gives Vide.
TypeEvolution EvolutionDepuisSigne(StringView ASigne);
// The empty text for Vide.
String SigneDeEvolution(TypeEvolution AEvolution);

}  // namespace ql
