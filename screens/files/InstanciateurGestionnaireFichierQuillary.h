// The factory the application registers so that every base-file manager of the program is this
// edition's.
#pragma once

#include "app/frame/ApplicationVerdoBase.h"

namespace ql {

class TInstanciateurGestionnaireFichierQuillary : public TInstanciateurGestionnaireFichier {
  QL_CLASS(TInstanciateurGestionnaireFichierQuillary, TInstanciateurGestionnaireFichier)

 public:
  // A TGestionnaireFichierQuillary for that base, owned by the caller.
  TGestionnaireFichier* Instancier(const String& ANomFichier, TNetBase* ANetBase,
                                   IIHMGestionFichier* AIHMGestionFichier) override;
};

namespace InstanciateurGestionnaireFichierQuillary {
// Installs this factory and the opening of the base named on the command line in the frame.
void Initialiser();
void Finaliser();
}  // namespace InstanciateurGestionnaireFichierQuillary

}  // namespace ql
