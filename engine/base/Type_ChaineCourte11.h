// Texts of at most 11 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte11 = TypeChaineCourte<11>;
static_assert(sizeof(TypeChaineCourte11) == 24);
QL_RECORD(TypeChaineCourte11, FLongueur, FCaracteres)

namespace Type_ChaineCourte11 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<11>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<11>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte11
}  // namespace ql
