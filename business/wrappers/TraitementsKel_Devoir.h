// Success-flag wrappers over the assignment service of the current base (the operations the
// assignment rules call so far). The current-record variants act on the assignment under the
// assignment table's cursor.
#pragma once

#include "platform/rtl/Types.h"

namespace ql::TraitementsKel_Devoir {

bool ModifierServiceDevoir(Cardinal ANumeroDevoir, Cardinal ANumeroService);
bool ModifierModificationClientDevoirCourant(bool AModificationClient);
bool SupprimerDevoirCourant();

}  // namespace ql::TraitementsKel_Devoir
