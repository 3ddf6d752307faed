// Texts of at most 150 characters in the fixed-size fields of older file records (the report-card
// mentions), and their single-byte form of the raw layouts, whose 152 bytes hold 151 characters.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte150 = TypeChaineCourte<150>;
static_assert(sizeof(TypeChaineCourte150) == 302);
using TypeChaineCourte151Ansi = TypeChaineCourteAnsi<151>;
static_assert(sizeof(TypeChaineCourte151Ansi) == 152);
QL_RECORD(TypeChaineCourte150, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte151Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte150 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte150
}  // namespace ql
