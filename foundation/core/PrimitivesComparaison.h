// Three-way comparisons of one signature, used by field comparers, sorted lists and versions:
// R receives -1, 0 or 1 and the result is true when the values differ.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"

namespace ql::PrimitivesComparaison {

bool ComparerEntier(Integer A, Integer B, Integer& R);
bool ComparerEntierRelatif(Integer A, Integer B, Integer& R);
bool ComparerCardinal(Cardinal A, Cardinal B, Integer& R);
// Stored Booleans compare as their bytes, so a stored 2 differs from 1.
bool ComparerBooleen(ByteBool A, ByteBool B, Integer& R);
bool ComparerOctet(Byte A, Byte B, Integer& R);
bool ComparerMot(Word A, Word B, Integer& R);
bool ComparerReel(Double A, Double B, Integer& R);
// Equal when bit-identical or within 1e-12 of the smaller magnitude (at least 1e-12).
bool ComparerDateHeure(TDateTime A, TDateTime B, Integer& R);
// Linguistic (French collation): without and with case.
bool ComparerTexteSansCasse(StringView A, StringView B, Integer& R);
bool ComparerChaineSansCasse(StringView A, StringView B, Integer& R);
bool ComparerTexteAvecCasse(StringView A, StringView B, Integer& R);
// The first differing byte of the ATaille bytes decides, unsigned.
bool ComparerOctets(const void* A, const void* B, Cardinal ATaille, Integer& R);

}  // namespace ql::PrimitivesComparaison
