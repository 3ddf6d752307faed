#include "app/display/Onglet.h"

#include "app/display/Affichages.h"
#include "app/display/CollectionAffichage.h"
#include "app/display/GroupeDeTravail.h"

namespace ql {

TOnglet::TOnglet(TObject* ACollection, String AIdentifiant)
    : TObjetAffichage(ACollection, std::move(AIdentifiant)) {
  DefinirEnfants(Construire<TAffichages>(this));
}

TGroupeDeTravail* TOnglet::GroupeDeTravail() const {
  return Collection() ? dynamic_cast<TGroupeDeTravail*>(Collection()->Owner()) : nullptr;
}

TAffichages* TOnglet::Affichages() const { return static_cast<TAffichages*>(Enfants()); }

TColor TOnglet::CouleurCourante() {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuCouleurs().CouleurFoncee : 0;
}
TColor TOnglet::CouleurFond() {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuCouleurs().CouleurMoyen1 : TObjetAffichage::CouleurFond();
}
TColor TOnglet::CouleurSelection() {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuCouleurs().CouleurFoncee : TObjetAffichage::CouleurSelection();
}
TColor TOnglet::CouleurClaire() {
  TGroupeDeTravail* g = GroupeDeTravail();
  return g ? g->GetJeuCouleurs().CouleurLight : TObjetAffichage::CouleurClaire();
}

}  // namespace ql
