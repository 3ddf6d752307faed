// The base of the screens shown as frames: the frame itself goes into the host while its
// display is current (activation) and leaves it when the display changes (deactivation).
#pragma once

#include "ui/dialogs/OvSkinFrame.h"

namespace ql {

class TImplFrameAffichage : public TOvSkinFrame {
  QL_CLASS(TImplFrameAffichage, TOvSkinFrame)

 public:
  explicit TImplFrameAffichage(TComposant* AOwner) : TOvSkinFrame(AOwner) {}

  // Hidden, given the host, activated, shown.
  void Afficher(TControle* AHote);
  // Hidden, without parent, deactivated.
  void Masquer();

  // One live instance per screen class: the frame held before is freed.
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
  virtual void Activer() = 0;
  virtual void Desactiver() = 0;
};

}  // namespace ql
