// Texts of at most 3 character(s) in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte3 = TypeChaineCourte<3>;
static_assert(sizeof(TypeChaineCourte3) == 8);
using TypeChaineCourte3Ansi = TypeChaineCourteAnsi<3>;
static_assert(sizeof(TypeChaineCourte3Ansi) == 4);
QL_RECORD(TypeChaineCourte3, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte3Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte3 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte3
}  // namespace ql
