// Texts of at most 1 character(s) in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte1 = TypeChaineCourte<1>;
static_assert(sizeof(TypeChaineCourte1) == 4);
using TypeChaineCourte1Ansi = TypeChaineCourteAnsi<1>;
static_assert(sizeof(TypeChaineCourte1Ansi) == 2);
QL_RECORD(TypeChaineCourte1, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte1Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte1 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte1
}  // namespace ql
