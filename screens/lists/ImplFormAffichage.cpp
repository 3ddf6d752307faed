#include "screens/lists/ImplFormAffichage.h"

namespace ql {

TImplFormAffichage::TImplFormAffichage(TComposant* AOwner) : TFiche(AOwner) {}

TControle* TImplFormAffichage::GetContenu() {
  if (!FContenu) {
    const std::vector<TControle*> enfants = Controls();
    if (!enfants.empty()) FContenu = enfants.front();
  }
  return FContenu;
}

void TImplFormAffichage::InsererContenuDans(TControle* AHote) {
  TControle* contenu = GetContenu();
  if (!contenu) return;
  contenu->SetVisible(false);
  contenu->SetParent(AHote);
  FInsertionEnCours = true;
  try {
    ContenuInsere();
  } catch (...) {
    FInsertionEnCours = false;
    throw;
  }
  FInsertionEnCours = false;
  contenu->SetVisible(true);
}

void TImplFormAffichage::RecupererContenu() {
  TControle* contenu = GetContenu();
  if (!contenu) return;
  contenu->SetVisible(false);
  contenu->SetParent(this);
  FRecuperationEnCours = true;
  try {
    ContenuRecupere();
  } catch (...) {
    FRecuperationEnCours = false;
    throw;
  }
  FRecuperationEnCours = false;
  contenu->SetVisible(true);
}

}  // namespace ql
