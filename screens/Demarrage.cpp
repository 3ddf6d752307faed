#include "screens/Demarrage.h"

#include "platform/rtl/Units.h"
#include "print/Demarrage.h"
#include "screens/EcnMenus.h"
#include "screens/VerGestionnaireFichier.h"

namespace ql::screens {

void DeclarerUnites() {
  ql::print::DeclarerUnites();
  DeclarerUnite({"VerGestionnaireFichier", &VerGestionnaireFichier::Initialiser, &VerGestionnaireFichier::Finaliser});
  DeclarerUnite({"EcnMenus", &EcnMenus::Initialiser, &EcnMenus::Finaliser});
}

}  // namespace ql::screens
