// The screens of the graphic client: what they ask of the display engine (refreshing the lists,
// laying out again, which display is current, the workspace's colour, the client panel's width).
#pragma once

#include "app/display/OvAffichage.h"
#include "screens/lists/ImplFormAffichage.h"
#include "ui/vcl/Geometrie.h"

namespace ql {

enum class TypeGenreListe : Byte;

namespace ImplFormAffichageClientGraphique {
// The shown display, nil without a composition or display.
TOvAffichage* AffichageCourant();
// Refreshes the primary list when asked and present, else the secondary one, else the main form.
void ActualiserListesAffichage(bool APrincipale, bool ASecondaire);
void MettreAJourDisposition();
TypeGenreListe GetGenreListePrincipale();
bool EstGroupeDeTravailCourant(StringView AIDGroupe);
bool EstOngletCourant(StringView AIDGroupe, StringView AIDOnglet);
bool EstAffichageCourant(StringView AIDGroupe, StringView AIDOnglet, StringView AIDAffichage);
// The current workspace's middle colour; white without one.
TColor GetCouleurGroupeDeTravail();
bool AvecListeSecondaire();
Integer GetLargeurZoneClient();
void PositionnerPanneau(TControle* AControle, TSize ATaille, const TRect& ARect);
// Whether the shown display's primary (secondary) list is of that class.
bool EstListePrincipale(TClasseComposant AClasse);
bool EstListeSecondaire(TClasseComposant AClasse);
}  // namespace ImplFormAffichageClientGraphique

class TImplFormAffichageClientGraphique : public TImplFormAffichage {
  QL_CLASS(TImplFormAffichageClientGraphique, TImplFormAffichage)

 public:
  using TImplFormAffichage::TImplFormAffichage;
};

}  // namespace ql
