#include "screens/Demarrage.h"

#include "platform/rtl/Units.h"
#include "print/Demarrage.h"
#include "screens/files/InstanciateurGestionnaireFichierQuillary.h"
#include "screens/files/VerGestionnaireFichier.h"
#include "screens/files/VerNetBaseQuillary.h"
#include "screens/files/VerSauvegardeAutomatique.h"
#include "screens/files/VerTablesFichierNotes.h"
#include "screens/main/EcnMenus.h"
#include "screens/main/EcnPrincipal.h"
#include "screens/main/OptionsWrapperKelvra.h"
#include "screens/main/VerOptionsWrapperApplication.h"

namespace ql::screens {

void DeclarerUnites() {
  ql::print::DeclarerUnites();
  DeclarerUnite({"VerOptionsWrapperApplication", &VerOptionsWrapperApplication::Initialiser, nullptr});
  DeclarerUnite({"OptionsWrapperKelvra", &OptionsWrapperKelvra::Initialiser, nullptr});
  DeclarerUnite({"VerGestionnaireFichier", &VerGestionnaireFichier::Initialiser, &VerGestionnaireFichier::Finaliser});
  DeclarerUnite({"InstanciateurGestionnaireFichierQuillary", &InstanciateurGestionnaireFichierQuillary::Initialiser,
                 &InstanciateurGestionnaireFichierQuillary::Finaliser});
  DeclarerUnite({"VerSauvegardeAutomatique", &VerSauvegardeAutomatique::Initialiser, &VerSauvegardeAutomatique::Finaliser});
  DeclarerUnite({"VerTablesFichierNotes", &VerTablesFichierNotes::Initialiser, &VerTablesFichierNotes::Finaliser});
  DeclarerUnite({"InstanciateurBaseQuillary", &InstanciateurBaseQuillary::Initialiser, &InstanciateurBaseQuillary::Finaliser});
  DeclarerUnite({"EcnMenus", &EcnMenus::Initialiser, &EcnMenus::Finaliser});
  DeclarerUnite({"EcnPrincipal", &EcnPrincipal::Initialiser, &EcnPrincipal::Finaliser});
}

}  // namespace ql::screens
