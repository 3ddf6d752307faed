// Texts of at most 13 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte13 = TypeChaineCourte<13>;
static_assert(sizeof(TypeChaineCourte13) == 28);
QL_RECORD(TypeChaineCourte13, FLongueur, FCaracteres)

namespace Type_ChaineCourte13 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<13>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<13>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte13
}  // namespace ql
