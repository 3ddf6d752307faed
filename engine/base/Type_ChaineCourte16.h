// Texts of at most 16 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte16 = TypeChaineCourte<16>;
static_assert(sizeof(TypeChaineCourte16) == 34);
QL_RECORD(TypeChaineCourte16, FLongueur, FCaracteres)

namespace Type_ChaineCourte16 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<16>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<16>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte16
}  // namespace ql
