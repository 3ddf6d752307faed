#include "screens/Demarrage.h"

#include "platform/rtl/Units.h"
#include "print/Demarrage.h"
#include "screens/InstanciateurGestionnaireFichierQuillary.h"
#include "screens/EcnMenus.h"
#include "screens/EcnPrincipal.h"
#include "screens/VerGestionnaireFichier.h"

namespace ql::screens {

void DeclarerUnites() {
  ql::print::DeclarerUnites();
  DeclarerUnite({"VerGestionnaireFichier", &VerGestionnaireFichier::Initialiser, &VerGestionnaireFichier::Finaliser});
  DeclarerUnite({"InstanciateurGestionnaireFichierQuillary", &InstanciateurGestionnaireFichierQuillary::Initialiser,
                 &InstanciateurGestionnaireFichierQuillary::Finaliser});
  DeclarerUnite({"EcnMenus", &EcnMenus::Initialiser, &EcnMenus::Finaliser});
  DeclarerUnite({"EcnPrincipal", &EcnPrincipal::Initialiser, &EcnPrincipal::Finaliser});
}

}  // namespace ql::screens
