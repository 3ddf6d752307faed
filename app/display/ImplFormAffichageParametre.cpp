#include "app/display/ImplFormAffichageParametre.h"

#include "app/display/ImplMoteurAffichageParametre.h"
#include "app/display/OvCompositionAffichage.h"

namespace ql {

namespace ImplFormAffichageParametre {
namespace {
TOvCompositionAffichage* Composition() {
  const auto moteur = GetMoteurAffichageParametre();
  return moteur ? moteur->GetComposition() : nullptr;
}
}  // namespace
}  // namespace ImplFormAffichageParametre

void TImplFormAffichageParametre::ActualiserAffichage() {
  if (TOvCompositionAffichage* c = ImplFormAffichageParametre::Composition()) c->RafraichirAffichage(false, false);
}

void TImplFormAffichageParametre::MettreAJourDisposition() {
  if (TOvCompositionAffichage* c = ImplFormAffichageParametre::Composition()) c->Disposer();
}

bool TImplFormAffichageParametre::EstOngletCourant(const String& AIDGroupe, const String& AIDOnglet) {
  const auto moteur = GetMoteurAffichageParametre();
  return moteur && moteur->EstDansOnglet(AIDGroupe, AIDOnglet);
}

}  // namespace ql
