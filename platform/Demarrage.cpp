#include "platform/Demarrage.h"

#include "platform/rtl/Units.h"

namespace ql::platform {
void DeclarerUnites() {
  // The platform layer keeps no start-up state yet; its units join here as they gain some.
}
}  // namespace ql::platform
