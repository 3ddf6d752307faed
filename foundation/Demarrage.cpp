#include "foundation/Demarrage.h"

#include "platform/Demarrage.h"
#include "platform/rtl/Units.h"

namespace ql::foundation {
void DeclarerUnites() {
  platform::DeclarerUnites();
}
}  // namespace ql::foundation
