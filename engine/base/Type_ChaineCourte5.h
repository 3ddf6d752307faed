// Texts of at most 5 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte5 = TypeChaineCourte<5>;
static_assert(sizeof(TypeChaineCourte5) == 12);
QL_RECORD(TypeChaineCourte5, FLongueur, FCaracteres)

namespace Type_ChaineCourte5 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<5>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<5>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte5
}  // namespace ql
