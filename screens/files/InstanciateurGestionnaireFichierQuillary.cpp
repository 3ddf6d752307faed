#include "screens/files/InstanciateurGestionnaireFichierQuillary.h"

#include "app/frame/FichiersEdition.h"
#include "screens/files/GestionnaireFichierQuillary.h"

namespace ql {

TGestionnaireFichier* TInstanciateurGestionnaireFichierQuillary::Instancier(const String& ANomFichier, TNetBase* ANetBase,
                                                                           IIHMGestionFichier* AIHMGestionFichier) {
  return Construire<TGestionnaireFichierQuillary>(ANomFichier, AIHMGestionFichier, ANetBase);
}

namespace InstanciateurGestionnaireFichierQuillary {

void Initialiser() {
  FichiersEdition::DefinirFabriqueInstanciateur(
      [] { return IPtr<IInstanciateurGestionnaireFichier>(Construire<TInstanciateurGestionnaireFichierQuillary>()); });
  // The interface's base (number 0), with the default interaction and no lock-result handler;
  // a file that cannot be read is reported by the manager.
  FichiersEdition::DefinirOuvertureBase([](const String& ANomFichier) {
    TGestionnaireFichier::OuvrirBaseDansInterface(ANomFichier, 0, nullptr, nullptr);
  });
}

void Finaliser() {
  FichiersEdition::DefinirOuvertureBase({});
  FichiersEdition::DefinirFabriqueInstanciateur({});
}

}  // namespace InstanciateurGestionnaireFichierQuillary

}  // namespace ql
