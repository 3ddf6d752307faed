#include "ui/controls/OvSkinMenu.h"

#include "ui/graphics/OvSkinnable.h"
#include "ui/graphics/OvbsSkinData.h"
#include "ui/graphics/UtilitairesCouleur.h"

namespace ql {

void TOvSkinPopupMenu::AppliquerJeuCouleurs(const TJeuxCouleurs& C) {
  if (Degrade) {
    BarColor = Color = TUtilitairesCouleur::DecalerSaturationLuminance(C.CouleurLight, -0.3, -0.07);
    EndGradientColor = TUtilitairesCouleur::DecalerSaturationLuminance(C.CouleurMoyen1, 0.3, 0.07);
  } else {
    Color = BarColor = C.CouleurMoyen1;
  }
  BarWidth = 10;
  SelectedColor = C.CouleurFoncee;
  SelectedBorderColor = C.CouleurMoyen1;
  SeparatorColor = C.CouleurFoncee;
}

void TOvSkinPopupMenu::Popup(Integer X, Integer Y) {
  TControle* controle = PopupComponent ? PopupComponent : dynamic_cast<TControle*>(Owner());
  TOvbsSkinData* donnees = nullptr;
  if (controle && TOutilSkinnable::ChercherSkinData(controle, donnees) && donnees)
    AppliquerJeuCouleurs(donnees->SkinJeuxCouleurs());
  TOvPopupMenu::Popup(X, Y);
}

}  // namespace ql
