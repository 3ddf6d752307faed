// Texts of at most 10 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte10 = TypeChaineCourte<10>;
static_assert(sizeof(TypeChaineCourte10) == 22);
QL_RECORD(TypeChaineCourte10, FLongueur, FCaracteres)

namespace Type_ChaineCourte10 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<10>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<10>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte10
}  // namespace ql
