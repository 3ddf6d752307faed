// Texts of at most 32 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte32 = TypeChaineCourte<32>;
static_assert(sizeof(TypeChaineCourte32) == 66);
QL_RECORD(TypeChaineCourte32, FLongueur, FCaracteres)

namespace Type_ChaineCourte32 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<32>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<32>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte32
}  // namespace ql
