#include "queries/Demarrage.h"

#include "formats/Demarrage.h"
#include "platform/rtl/Units.h"
#include "queries/FabriquesRequetes.h"

namespace ql::queries {
void DeclarerUnites() {
  formats::DeclarerUnites();
  DeclarerUnite({"FabriquesRequetes", &FabriquesRequetes::Initialiser, &FabriquesRequetes::Finaliser});
}
}  // namespace ql::queries
