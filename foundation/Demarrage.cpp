#include "foundation/Demarrage.h"

#include "foundation/core/ClasseFinalisable.h"
#include "platform/Demarrage.h"
#include "platform/rtl/Units.h"

namespace ql::foundation {
void DeclarerUnites() {
  platform::DeclarerUnites();
  // First declared, last finalised: singleton holders release their state after every other
  // unit has shut down.
  DeclarerUnite({"ClasseFinalisable", nullptr, &ClasseFinalisable::FinaliserClasses});
}
}  // namespace ql::foundation
