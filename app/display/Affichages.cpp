#include "app/display/Affichages.h"

#include "app/display/Affichage.h"

namespace ql {

TAffichage* TAffichages::Affichage(Integer APosition) const {
  return dynamic_cast<TAffichage*>(Items(APosition));
}
TAffichage* TAffichages::Affichage(StringView AIdentifiant) const {
  return dynamic_cast<TAffichage*>(Chercher(AIdentifiant));
}
TAffichage* TAffichages::AffichageCourant() const {
  return dynamic_cast<TAffichage*>(ObjetAffichageCourant());
}

}  // namespace ql
