// Adds the updater of the open bases' globals, the picture cache and the lettered pictures hook;
// the settings file and assistant join here. Also the file-manager instantiator of a base.
#pragma once

#include "app/frame/ApplicationVerdo.h"

namespace ql {

class TNetBase;
class TGestionnaireFichier;
struct IIHMGestionFichier;

// Makes the file manager of a base from its file name, the base object and the user interface's
// file-handling callbacks. The manager (screens/VerGestionnaireFichier) is owned by the caller;
// nil when the instantiator makes none.
struct IInstanciateurGestionnaireFichier : virtual IInterface {
  QL_INTERFACE(IInstanciateurGestionnaireFichier, "{84FB97C8-F8DF-428E-B98E-1E40233D615D}")
  virtual TGestionnaireFichier* Instancier(const String& nomFichier, TNetBase* base,
                                           IIHMGestionFichier* rappelsInterface) = 0;
};

// The base of the instantiators: it makes no file manager. The edition's own answers its file
// manager and registers itself under the interface at start-up.
class TInstanciateurGestionnaireFichier : public TObjetInterfacable, public virtual IInstanciateurGestionnaireFichier {
  QL_CLASS(TInstanciateurGestionnaireFichier, TObjetInterfacable)

 public:
  TInstanciateurGestionnaireFichier() : TObjetInterfacable(true) {}
  TGestionnaireFichier* Instancier(const String& nomFichier, TNetBase* base,
                                   IIHMGestionFichier* rappelsInterface) override;
};

class TApplicationVerdoBase : public TApplicationVerdo {
  QL_CLASS(TApplicationVerdoBase, TApplicationVerdo)

 public:
  // The list of open bases receives a new TMajGlobalesTablesXiVerdane, then the settings store and
  // the picture cache are registered.
  void Initialiser() override;
  void Demarrer() override;
  void Terminer() override;
  virtual void DeclarerImagesTexte() {}
};

}  // namespace ql
