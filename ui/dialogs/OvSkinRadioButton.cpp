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
  if (LienSkin().GetUseSkinFont() && ASkinData->NombrePolices() > 0) {
    const TFont* p = ASkinData->GetPolice(0);
    TFont f = Font();
    f.Name = p->Name;
    f.Size = p->Size;
    f.Color = p->Color;
    f.Style = p->Style;
    SetFont(f);
  }
}

void TOvSkinRadioButton::Paint() {
  LienSkin().InitSiNecessaire();
  TOvCustomRadioButton::Paint();
}

}  // namespace ql
