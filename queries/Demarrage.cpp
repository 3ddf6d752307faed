#include "queries/Demarrage.h"

#include "formats/Demarrage.h"

namespace ql::queries {
void DeclarerUnites() {
  formats::DeclarerUnites();
}
}  // namespace ql::queries
