// Texts of at most 10 single-byte characters (a length byte, then windows-1252 bytes) in the
// fixed-size fields of older file records; the wide form of this capacity is the engine's.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte10Ansi = TypeChaineCourteAnsi<10>;
static_assert(sizeof(TypeChaineCourte10Ansi) == 11);
QL_RECORD(TypeChaineCourte10Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte10Ansi {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte10Ansi
}  // namespace ql
