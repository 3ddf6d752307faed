#include "ui/dialogs/OvSkinCheckBox.h"

#include "ui/graphics/OvbsSkinData.h"

namespace ql {

TOvSkinCheckBox::TOvSkinCheckBox(TComposant* AOwner) : TOvCustomCheckBox(AOwner), TSkinnableParLien(this) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinCheckBox::SurSkinData));
}

void TOvSkinCheckBox::SurSkinData(TOvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  if (!ParentColor) Color = j.CouleurLight;
  SetCouleurCoche(j.CouleurFoncee);
  SetCouleurEnfonce(j.CouleurMoyen1);
  if (LienSkin().GetUseSkinFont()) {
    TFont f = Font();
    ASkinData->CopierPolice(1, f);
    SetFont(f);
  }
}

void TOvSkinCheckBox::Paint() {
  LienSkin().InitSiNecessaire();
  TOvCustomCheckBox::Paint();
}

}  // namespace ql
