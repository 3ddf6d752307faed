// Texts of at most 60 single-byte characters (a length byte, then windows-1252 bytes) in the
// fixed-size fields of older file records; the wide form of this capacity is the engine's.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte60Ansi = TypeChaineCourteAnsi<60>;
static_assert(sizeof(TypeChaineCourte60Ansi) == 61);
QL_RECORD(TypeChaineCourte60Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte60Ansi {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte60Ansi
}  // namespace ql
