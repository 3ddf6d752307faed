// Texts of at most 41 single-byte characters (a length byte, then windows-1252 bytes) in the
// fixed-size fields of older file records; the wide form of this capacity is the engine's.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte41Ansi = TypeChaineCourteAnsi<41>;
static_assert(sizeof(TypeChaineCourte41Ansi) == 42);
QL_RECORD(TypeChaineCourte41Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte41Ansi {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte41Ansi
}  // namespace ql
