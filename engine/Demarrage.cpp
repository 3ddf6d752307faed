#include "engine/Demarrage.h"

#include "foundation/Demarrage.h"
#include "platform/rtl/Units.h"

namespace ql::engine {
void DeclarerUnites() {
  foundation::DeclarerUnites();
}
}  // namespace ql::engine
