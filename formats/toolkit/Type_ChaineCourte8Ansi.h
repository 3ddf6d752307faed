// Texts of at most 8 single-byte characters (a length byte, then windows-1252 bytes) in the
// fixed-size fields of older file records; the wide form of this capacity is the engine's.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte8Ansi = TypeChaineCourteAnsi<8>;
static_assert(sizeof(TypeChaineCourte8Ansi) == 9);
QL_RECORD(TypeChaineCourte8Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte8Ansi {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte8Ansi
}  // namespace ql
