#include "app/display/Onglets.h"

#include "app/display/Onglet.h"

namespace ql {

TOnglet* TOnglets::Onglet(Integer APosition) const { return dynamic_cast<TOnglet*>(Items(APosition)); }
TOnglet* TOnglets::Onglet(StringView AIdentifiant) const {
  return dynamic_cast<TOnglet*>(Chercher(AIdentifiant));
}
TOnglet* TOnglets::OngletCourant() const { return dynamic_cast<TOnglet*>(ObjetAffichageCourant()); }

}  // namespace ql
