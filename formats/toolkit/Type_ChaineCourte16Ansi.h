// Texts of at most 16 single-byte characters (a length byte, then windows-1252 bytes) in the
// fixed-size fields of older file records; the wide form of this capacity is the engine's.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte16Ansi = TypeChaineCourteAnsi<16>;
static_assert(sizeof(TypeChaineCourte16Ansi) == 17);
QL_RECORD(TypeChaineCourte16Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte16Ansi {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte16Ansi
}  // namespace ql
