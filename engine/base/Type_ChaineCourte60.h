// Texts of at most 60 characters in the fixed-size fields of file records.
#pragma once

#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte60 = TypeChaineCourte<60>;
static_assert(sizeof(TypeChaineCourte60) == 122);
QL_RECORD(TypeChaineCourte60, FLongueur, FCaracteres)

namespace Type_ChaineCourte60 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<60>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<60>;

// Start-up: binds the comparer, serialiser and text form to the type.
void Initialiser();

}  // namespace Type_ChaineCourte60
}  // namespace ql
