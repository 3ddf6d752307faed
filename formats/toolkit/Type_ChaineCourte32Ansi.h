// Texts of at most 32 single-byte characters (a length byte, then windows-1252 bytes) in the
// fixed-size fields of older file records; the wide form of this capacity is the engine's.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte32Ansi = TypeChaineCourteAnsi<32>;
static_assert(sizeof(TypeChaineCourte32Ansi) == 33);
QL_RECORD(TypeChaineCourte32Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte32Ansi {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte32Ansi
}  // namespace ql
