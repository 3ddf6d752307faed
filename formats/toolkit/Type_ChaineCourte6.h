// Texts of at most 6 characters in the fixed-size fields of older file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte6 = TypeChaineCourte<6>;
static_assert(sizeof(TypeChaineCourte6) == 14);
QL_RECORD(TypeChaineCourte6, FLongueur, FCaracteres)

namespace Type_ChaineCourte6 {

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte6
}  // namespace ql
