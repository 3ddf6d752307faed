// Success-flag wrappers over the services the resource and settings screens change data through:
// each fetches the service of the current base, calls one operation and answers whether it went
// through (the kinds of business/toolkit/Enveloppes.h). They never raise.
#pragma once

#include "foundation/core/TypesUtiles.h"
#include "platform/rtl/String.h"
#include "tables/types/Type_GenreNotation.h"

namespace ql::VerAppelsServices {

// --- Groups ---
Cardinal CreerGroupe(const String& ANom, bool ACreeParTYM, bool AMAJAutoDepuisTYM);
bool CreerEtAccederGroupe(const String& ANom, bool ACreeParTYM, bool AMAJAutoDepuisTYM);
bool SupprimerGroupes(TOpenArray<Cardinal> ATableauGroupes);
bool ModifierNomVERDANEGroupe(Cardinal ANumeroGroupe, const String& ANomVERDANE);
bool ModifierNomVERDANEGroupeCourant(const String& ANomVERDANE);
bool ModifierNomGroupeGEPGroupe(Cardinal ANumeroGroupe, const String& ANomGroupeGEP);
// Called whatever the groups: empties every group's GEP name.
bool ReinitialiserNomsGroupeGEP();
bool ModifierMAJAutoDepuisTYMGroupe(Cardinal ANumeroGroupe, bool AMAJAutoDepuisTYM);
bool ModifierGenreNotationGroupe(Cardinal ANumeroGroupe, TypeGenreNotation AGenreNotation);
bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenreNotation);
bool ActualiserGenreNotationGroupe(Cardinal ANumeroGroupe);

}  // namespace ql::VerAppelsServices
