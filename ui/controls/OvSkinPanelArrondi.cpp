#include "ui/controls/OvSkinPanelArrondi.h"

#include "ui/graphics/OvbsSkinData.h"

namespace ql {

TOvSkinPanelArrondi::TOvSkinPanelArrondi(TComposant* AOwner) : TOvCustomPanelArrondi(AOwner), TSkinnableParLien(this) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinPanelArrondi::SurSkinData));
}

void TOvSkinPanelArrondi::SurSkinData(TOvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  Color = j.CouleurLight;
  Arrondi().GetCouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  Arrondi().GetCouleurBordure()->SetCouleurInactive(j.CouleurFoncee);
}

void TOvSkinPanelArrondi::Paint() {
  LienSkin().InitSiNecessaire();
  TOvCustomPanelArrondi::Paint();
}

}  // namespace ql
