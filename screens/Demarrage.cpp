#include "screens/Demarrage.h"

#include "platform/rtl/Units.h"
#include "print/Demarrage.h"
#include "screens/EcnMenus.h"
#include "screens/EcnPrincipal.h"

namespace ql::screens {

void DeclarerUnites() {
  ql::print::DeclarerUnites();
  DeclarerUnite({"EcnMenus", &EcnMenus::Initialiser, &EcnMenus::Finaliser});
  DeclarerUnite({"EcnPrincipal", &EcnPrincipal::Initialiser, &EcnPrincipal::Finaliser});
}

}  // namespace ql::screens
