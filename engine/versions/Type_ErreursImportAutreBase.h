// The message shown when the base that data are imported from has settings that the current
// base does not share.
#pragma once

#include "platform/rtl/String.h"

namespace ql::Type_ErreursImportAutreBase {

// Bits of the 16-bit set of differences found between the two bases.
inline constexpr Word ErreurPlaceMiJournee = 0x01;
inline constexpr Word ErreurPremiereHeure = 0x02;
inline constexpr Word ErreurPremiereDate = 0x04;
inline constexpr Word ErreurJoursFeries = 0x08;
inline constexpr Word ErreurJoursOuvres = 0x10;
inline constexpr Word ErreurDemiJourneesOuvrees = 0x20;
inline constexpr Word ErreurHeuresParJour = 0x40;
inline constexpr Word ErreurPlacesParHeure = 0x80;
// Already dealt with by the caller: nothing is shown.
inline constexpr Word ErreurSansMessage = 0x100;
// The other base is not a copy of this one.
inline constexpr Word ErreurPasUneCopie = 0x200;

// The text of the message; empty when nothing is to be shown (no bit, or ErreurSansMessage).
String TexteErreursImportAutreBase(Word erreurs);
// Shows that text in an error message box, unless it is empty.
void AfficherErreursImportAutreBase(Word erreurs);

}  // namespace ql::Type_ErreursImportAutreBase
