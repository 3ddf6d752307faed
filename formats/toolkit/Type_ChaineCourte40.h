// Texts of at most 40 characters in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte40 = TypeChaineCourte<40>;
static_assert(sizeof(TypeChaineCourte40) == 82);
using TypeChaineCourte40Ansi = TypeChaineCourteAnsi<40>;
static_assert(sizeof(TypeChaineCourte40Ansi) == 41);
QL_RECORD(TypeChaineCourte40, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte40Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte40 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte40
}  // namespace ql
