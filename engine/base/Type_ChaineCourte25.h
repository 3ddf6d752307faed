// Texts of at most 25 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte25 = TypeChaineCourte<25>;
static_assert(sizeof(TypeChaineCourte25) == 52);
QL_RECORD(TypeChaineCourte25, FLongueur, FCaracteres)

namespace Type_ChaineCourte25 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<25>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<25>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte25
}  // namespace ql
