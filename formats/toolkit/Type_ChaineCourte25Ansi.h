// Texts of at most 25 single-byte characters (a length byte, then windows-1252 bytes) in the
// fixed-size fields of older file records; the wide form of this capacity is the engine's.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte25Ansi = TypeChaineCourteAnsi<25>;
static_assert(sizeof(TypeChaineCourte25Ansi) == 26);
QL_RECORD(TypeChaineCourte25Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte25Ansi {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte25Ansi
}  // namespace ql
