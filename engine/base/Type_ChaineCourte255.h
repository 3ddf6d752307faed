// Texts of at most 255 characters in the fixed-size fields of file records, and the conversions
// of the version record of the file headers, whose application name is such a text.
#pragma once

#include "foundation/core/Type_Version.h"
#include "foundation/stores/ChaineCourte.h"

namespace ql {

using TypeChaineCourte255 = TypeChaineCourte<255>;
static_assert(sizeof(TypeChaineCourte255) == 512);
using TypeChaineCourte255Ansi = TypeChaineCourteAnsi<255>;
static_assert(sizeof(TypeChaineCourte255Ansi) == 256);
QL_RECORD(TypeChaineCourte255, FLongueur, FCaracteres)
QL_RECORD(TypeChaineCourte255Ansi, FLongueur, FCaracteres)

struct TypeNetVersion;  // engine/base/NetDatabaseFormatter.h

namespace Type_ChaineCourte255 {

using TSerializerChaineCourte = TSerializerChaineCourteDe<255>;
using TStringReprChaineCourte = TStringReprChaineCourteDe<255>;
using TSerializerChaineCourteAnsi = TSerializerChaineCourteAnsiDe<255>;
using TStringReprChaineCourteAnsi = TStringReprChaineCourteAnsiDe<255>;

// The name and the four numbers, each cut to 8 bits.
TypeVersion NetVersionEnVersion(const TypeNetVersion& ANetVersion);
// The version brought to four numbers (missing ones 0); the name cut to 255 characters.
TypeNetVersion VersionEnNetVersion(const TypeVersion& AVersion);

// Start-up: binds the comparer, serialiser and text form of both forms to their types.
void Initialiser();

}  // namespace Type_ChaineCourte255
}  // namespace ql
