// Texts of at most 50 characters in the fixed-size fields of stored records (the establishment header's older record), in the
// wide form (102 bytes) and the 8-bit form (51 bytes).
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte50 = TypeChaineCourte<50>;
using TypeChaineCourte50Ansi = TypeChaineCourteAnsi<50>;
static_assert(sizeof(TypeChaineCourte50) == 102);
static_assert(sizeof(TypeChaineCourte50Ansi) == 51);
QL_RECORD(TypeChaineCourte50, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte50Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte50 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<50>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<50>;
using TSerializerChaineCourteAnsi = TSerializerChaineCourteAnsiDe<50>;
using TStringReprChaineCourteAnsi = TStringReprChaineCourteAnsiDe<50>;

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte50
}  // namespace ql
