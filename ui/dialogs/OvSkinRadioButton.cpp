#include "ui/dialogs/OvSkinRadioButton.h"

#include "ui/graphics/OvbsSkinData.h"

namespace ql {

TOvSkinRadioButton::TOvSkinRadioButton(TComposant* AOwner)
    : TOvCustomRadioButton(AOwner), TSkinnableParLien(this) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinRadioButton::SurSkinData));
}

void TOvSkinRadioButton::SurSkinData(TOvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  if (!ParentColor) Color = j.CouleurLight;
  SetCouleurCoche(j.CouleurFoncee);
  if (LienSkin().GetUseSkinFont()) {
    TFont f = Font();
    ASkinData->CopierPolice(0, f);
    SetFont(f);
  }
}

void TOvSkinRadioButton::Paint() {
  LienSkin().InitSiNecessaire();
  TOvCustomRadioButton::Paint();
}

}  // namespace ql
