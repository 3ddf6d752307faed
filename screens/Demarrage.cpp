#include "screens/Demarrage.h"

#include "print/Demarrage.h"
#include "platform/rtl/Units.h"
#include "screens/EcnPrincipal.h"

namespace ql::screens {

void DeclarerUnites() {
  ql::print::DeclarerUnites();
  DeclarerUnite({"EcnPrincipal", &EcnPrincipal::Initialiser, &EcnPrincipal::Finaliser});
}

}  // namespace ql::screens
