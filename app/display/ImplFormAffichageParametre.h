// The base of every settings page's form: refresh and re-layout through the settings engine's
// composition, and whether the page is shown under a given tab.
#pragma once

#include "ui/vcl/Controles.h"

namespace ql {

// Pages are frames docked in the settings window (the screens' common form base is not there
// yet: this stands on the class layer's frame).
class TImplFormAffichageParametre : public TCadre {
  QL_CLASS(TImplFormAffichageParametre, TCadre)

 public:
  explicit TImplFormAffichageParametre(TComposant* AOwner) : TCadre(AOwner) {}

  // Refreshes the shown page (the main form only).
  void ActualiserAffichage();
  // Lays the settings window out again, when the engine has a composition.
  void MettreAJourDisposition();
  // The page shown belongs to that tab of that workspace (exact comparison).
  bool EstOngletCourant(const String& AIDGroupe, const String& AIDOnglet);
};

}  // namespace ql
