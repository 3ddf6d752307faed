// Texts of at most 30 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte30 = TypeChaineCourte<30>;
static_assert(sizeof(TypeChaineCourte30) == 62);
using TypeChaineCourte30Ansi = TypeChaineCourteAnsi<30>;
static_assert(sizeof(TypeChaineCourte30Ansi) == 31);
QL_RECORD(TypeChaineCourte30, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte30Ansi, FLongueur, FCaracteres)

namespace Type_ChaineCourte30 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<30>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<30>;
using TSerializerChaineCourteAnsi = TSerializerChaineCourteAnsiDe<30>;
using TStringReprChaineCourteAnsi = TStringReprChaineCourteAnsiDe<30>;

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte30
}  // namespace ql
