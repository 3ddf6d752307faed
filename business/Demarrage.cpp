#include "business/Demarrage.h"

#include "queries/Demarrage.h"

namespace ql::business {
void DeclarerUnites() {
  queries::DeclarerUnites();
}
}  // namespace ql::business
