#include "business/Demarrage.h"

#include "business/display/InfosColonnes.h"
#include "platform/rtl/Units.h"
#include "queries/Demarrage.h"

namespace ql::business {
void DeclarerUnites() {
  queries::DeclarerUnites();
  DeclarerUnite({"InfosColonnes", &InfosColonnes::Initialiser, &InfosColonnes::Finaliser});
}
}  // namespace ql::business
