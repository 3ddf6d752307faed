// Texts of at most 20 characters in the fixed-size fields of stored records, in the wide form
// (42 bytes) and the 8-bit form (21 bytes).
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte20 = TypeChaineCourte<20>;
using TypeChaineCourte20Ansi = TypeChaineCourteAnsi<20>;
static_assert(sizeof(TypeChaineCourte20) == 42);
static_assert(sizeof(TypeChaineCourte20Ansi) == 21);
QL_RECORD(TypeChaineCourte20, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte20Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte20 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<20>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<20>;
using TSerializerChaineCourteAnsi = TSerializerChaineCourteAnsiDe<20>;
using TStringReprChaineCourteAnsi = TStringReprChaineCourteAnsiDe<20>;

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte20
}  // namespace ql
