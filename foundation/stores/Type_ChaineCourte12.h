// Texts of at most 12 characters in the fixed-size fields of stored records (the year block's older layout), in the
// wide form (26 bytes) and the 8-bit form (13 bytes).
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte12 = TypeChaineCourte<12>;
using TypeChaineCourte12Ansi = TypeChaineCourteAnsi<12>;
static_assert(sizeof(TypeChaineCourte12) == 26);
static_assert(sizeof(TypeChaineCourte12Ansi) == 13);
QL_RECORD(TypeChaineCourte12, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte12Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte12 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<12>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<12>;
using TSerializerChaineCourteAnsi = TSerializerChaineCourteAnsiDe<12>;
using TStringReprChaineCourteAnsi = TStringReprChaineCourteAnsiDe<12>;

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte12
}  // namespace ql
