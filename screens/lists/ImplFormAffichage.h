// The base of the screens the display engine shows: a hidden form whose content (its first
// child control) is docked into the main window's panel while its display is current and taken
// back when the display changes.
#pragma once

#include "ui/vcl/Controles.h"

namespace ql {

class TImplFormAffichage : public TFiche {
  QL_CLASS(TImplFormAffichage, TFiche)

 public:
  explicit TImplFormAffichage(TComposant* AOwner);

  // The form's first child control, looked up once; nil when the form has none.
  virtual TControle* GetContenu();
  // Hides the content, gives it the host, runs the docking hook, shows it; nothing without content.
  void InsererContenuDans(TControle* AHote);
  // The same back into the form, with the undocking hook.
  void RecupererContenu();
  bool InsertionEnCours() const { return FInsertionEnCours; }
  bool RecuperationEnCours() const { return FRecuperationEnCours; }

  // A screen class has one live instance: the form held before is freed, this one takes its
  // place. Called from each screen's creation with its unit's variable.
  template <typename T>
  void EnregistrerInstanceUnique(T*& AInstance) {
    T* ceci = static_cast<T*>(this);
    if (AInstance && AInstance != ceci) {
      T* ancienne = AInstance;
      AInstance = nullptr;
      TObject::Free(ancienne);
    }
    AInstance = ceci;
  }

 protected:
  virtual void ContenuInsere() = 0;
  virtual void ContenuRecupere() = 0;

 private:
  TControle* FContenu = nullptr;
  bool FInsertionEnCours = false;
  bool FRecuperationEnCours = false;
};

}  // namespace ql
