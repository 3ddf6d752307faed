// Texts of at most 6 characters in the fixed-size fields of older file records (the codes of the
// national programmes), in both forms.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte6 = TypeChaineCourte<6>;
static_assert(sizeof(TypeChaineCourte6) == 14);
using TypeChaineCourte6Ansi = TypeChaineCourteAnsi<6>;
static_assert(sizeof(TypeChaineCourte6Ansi) == 7);
QL_RECORD(TypeChaineCourte6, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte6Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte6 {

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte6
}  // namespace ql
