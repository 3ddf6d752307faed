// Texts of at most 8 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte8 = TypeChaineCourte<8>;
static_assert(sizeof(TypeChaineCourte8) == 18);
QL_RECORD(TypeChaineCourte8, FLongueur, FCaracteres)

namespace Type_ChaineCourte8 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<8>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<8>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte8
}  // namespace ql
