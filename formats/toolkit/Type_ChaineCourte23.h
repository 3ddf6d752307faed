// Texts of at most 23 characters in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte23 = TypeChaineCourte<23>;
static_assert(sizeof(TypeChaineCourte23) == 48);
using TypeChaineCourte23Ansi = TypeChaineCourteAnsi<23>;
static_assert(sizeof(TypeChaineCourte23Ansi) == 24);
QL_RECORD(TypeChaineCourte23, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte23Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte23 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte23
}  // namespace ql
