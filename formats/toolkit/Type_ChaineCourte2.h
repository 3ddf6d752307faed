// Texts of at most 2 character(s) in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte2 = TypeChaineCourte<2>;
static_assert(sizeof(TypeChaineCourte2) == 6);
using TypeChaineCourte2Ansi = TypeChaineCourteAnsi<2>;
static_assert(sizeof(TypeChaineCourte2Ansi) == 3);
QL_RECORD(TypeChaineCourte2, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte2Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte2 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte2
}  // namespace ql
