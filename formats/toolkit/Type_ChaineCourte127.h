// Texts of at most 127 characters in the fixed-size fields of older file records (the titles of
// report-card blocks), in both forms.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte127 = TypeChaineCourte<127>;
static_assert(sizeof(TypeChaineCourte127) == 256);
using TypeChaineCourte127Ansi = TypeChaineCourteAnsi<127>;
static_assert(sizeof(TypeChaineCourte127Ansi) == 128);
QL_RECORD(TypeChaineCourte127, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte127Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte127 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte127
}  // namespace ql
