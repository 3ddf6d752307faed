// Showing the message of an operation's result with the messages of its sub-results.
#pragma once

#include "foundation/core/I_Erreur.h"
#include "foundation/core/I_Resultat.h"
#include "platform/rtl/String.h"

namespace ql {

// The result's message, then a blank line, "Détail :", a blank line and the sub-results'
// messages one a line (the message alone when there is no sub-result).
String TexteDuResultat(IResultat* AResultat);
// The error's message, then for each sub-result: a line break, the prefix, its title and a
// line break when asked and it has one, and its message.
String TexteErreurDetaille(IErreur* AErreur, bool AAvecTitres, StringView APrefixe);
// Shows the result's text with the title and "&Fermer"; a cancellation gives 1 without a box
// when AIgnorerAnnulation is set.
Integer AfficherResultatErreur(IResultat* AResultat, StringView ATitre, bool AIgnorerAnnulation);

}  // namespace ql
