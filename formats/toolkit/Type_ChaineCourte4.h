// Texts of at most 4 characters in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte4 = TypeChaineCourte<4>;
static_assert(sizeof(TypeChaineCourte4) == 10);
using TypeChaineCourte4Ansi = TypeChaineCourteAnsi<4>;
static_assert(sizeof(TypeChaineCourte4Ansi) == 5);
QL_RECORD(TypeChaineCourte4, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte4Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte4 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte4
}  // namespace ql
