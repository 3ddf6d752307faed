#include "app/display/OngletParametre.h"

#include "app/display/AffichageParametre.h"
#include "app/display/Affichages.h"

namespace ql {

TOngletParametre::TOngletParametre(TObject* ACollection, String AIdentifiant)
    : TOvOnglet(ACollection, std::move(AIdentifiant)), FAffichagesPropres(Construire<TAffichages>(this)) {}

TOngletParametre::~TOngletParametre() {
  // The page leaves its collection before the collection goes: it would take itself out of a
  // freed list otherwise.
  if (FAffichage) FAffichage->SetCollection(nullptr);
  TObject::Free(FAffichagesPropres);
  FAffichagesPropres = nullptr;
  LibererAffichage();
}

void TOngletParametre::LibererAffichage() {
  if (!FAffichage) return;
  if (Enfants() && Enfants()->ObjetAffichageCourant() == FAffichage) Enfants()->SetObjetAffichageCourant(nullptr);
  TAffichageParametre* ancien = FAffichage;
  FAffichage = nullptr;
  ancien->SetCollection(nullptr);
  TObject::Free(ancien);
}

void TOngletParametre::SetAffichage(TAffichageParametre* AAffichage) {
  if (AAffichage == FAffichage) return;
  LibererAffichage();
  FAffichage = AAffichage;
  if (!AAffichage) return;
  AAffichage->SetCollection(FAffichagesPropres);
  OnActivation = AAffichage->OnActivation;
  if (Enfants()) Enfants()->SetObjetAffichageCourant(AAffichage);
}

}  // namespace ql
