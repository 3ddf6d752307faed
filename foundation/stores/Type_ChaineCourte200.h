// Texts of at most 200 characters in the fixed-size fields of stored records (the older formats' readers), in the
// wide form (402 bytes) and the 8-bit form (201 bytes).
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte200 = TypeChaineCourte<200>;
using TypeChaineCourte200Ansi = TypeChaineCourteAnsi<200>;
static_assert(sizeof(TypeChaineCourte200) == 402);
static_assert(sizeof(TypeChaineCourte200Ansi) == 201);
QL_RECORD(TypeChaineCourte200, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte200Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte200 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<200>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<200>;
using TSerializerChaineCourteAnsi = TSerializerChaineCourteAnsiDe<200>;
using TStringReprChaineCourteAnsi = TStringReprChaineCourteAnsiDe<200>;

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte200
}  // namespace ql
