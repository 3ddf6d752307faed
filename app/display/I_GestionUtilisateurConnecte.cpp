#include "app/display/I_GestionUtilisateurConnecte.h"

#include "foundation/core/DictionnaireExtensions.h"

namespace ql {

bool EssayerGetGestionUtilisateurConnecte(IPtr<IGestionUtilisateurConnecte>& AGestion) {
  AGestion = TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>();
  return AGestion != nullptr;
}

IPtr<IGestionUtilisateurConnecte> GetGestionUtilisateurConnecte() {
  return TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>();
}

}  // namespace ql
