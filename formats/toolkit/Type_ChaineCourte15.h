// Texts of at most 15 characters in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte15 = TypeChaineCourte<15>;
static_assert(sizeof(TypeChaineCourte15) == 32);
using TypeChaineCourte15Ansi = TypeChaineCourteAnsi<15>;
static_assert(sizeof(TypeChaineCourte15Ansi) == 16);
QL_RECORD(TypeChaineCourte15, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte15Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte15 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte15
}  // namespace ql
