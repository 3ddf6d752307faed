#include "services/Demarrage.h"

#include "business/Demarrage.h"

namespace ql::services {
void DeclarerUnites() {
  business::DeclarerUnites();
}
}  // namespace ql::services
