#include "ui/controls/OvSkinGroupBox.h"

#include "ui/graphics/OvbsSkinData.h"

namespace ql {

TOvSkinGroupBox::TOvSkinGroupBox(TComposant* AOwner) : TOvCustomGroupBox(AOwner), TSkinnableParLien(this) {
  LienSkin().SetOnInitialiseSkinData(TEventInitSkinData(this, &TOvSkinGroupBox::SurSkinData));
}

void TOvSkinGroupBox::SurSkinData(TOvbsSkinData* ASkinData) {
  Arrondi().GetCouleurBordure()->SetCouleurActive(ASkinData->SkinJeuxCouleurs().CouleurMoyen1);
  if (LienSkin().GetUseSkinFont()) {
    TFont f = Font();
    ASkinData->CopierPolice(4, f);
    if (!(f == Font())) {
      SetFont(f);
      MettreAJourMarges();
    }
  }
  Invalidate();
}

void TOvSkinGroupBox::SetParent(TControle* AParent) {
  TOvCustomGroupBox::SetParent(AParent);
  if (AParent && !EnDestruction()) LienSkin().InitSiNecessaire();
}

void TOvSkinGroupBox::Paint() {
  LienSkin().InitSiNecessaire();
  TOvCustomGroupBox::Paint();
}

}  // namespace ql
