#include "screens/lists/ImplFrameAffichage.h"

namespace ql {

void TImplFrameAffichage::Afficher(TControle* AHote) {
  SetVisible(false);
  SetParent(AHote);
  Activer();
  SetVisible(true);
}

void TImplFrameAffichage::Masquer() {
  SetVisible(false);
  SetParent(nullptr);
  Desactiver();
}

}  // namespace ql
