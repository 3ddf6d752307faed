#include "engine/journal/CommandeReseau.h"

namespace ql {

TCommandeReseau::TCommandeReseau(bool liberationAutomatique) : TOrdreReseau(liberationAutomatique) {
  FSynchrone = false;
}

TCommandeReseau::TCommandeReseau(IInterlocuteur* interlocuteur) : TOrdreReseau(interlocuteur) {
  FSynchrone = false;
}

}  // namespace ql
