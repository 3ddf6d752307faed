#include "screens/Demarrage.h"

#include "platform/rtl/Units.h"
#include "print/Demarrage.h"
#include "screens/EcnMenus.h"

namespace ql::screens {

void DeclarerUnites() {
  ql::print::DeclarerUnites();
  DeclarerUnite({"EcnMenus", &EcnMenus::Initialiser, &EcnMenus::Finaliser});
}

}  // namespace ql::screens
