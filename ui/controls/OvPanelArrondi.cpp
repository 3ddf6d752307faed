#include "ui/controls/OvPanelArrondi.h"

#include "ui/graphics/OvConstantes.h"

namespace ql {

TOvCustomPanelArrondi::TOvCustomPanelArrondi(TComposant* AOwner) : TCustomControl(AOwner), TArrondissableParObjet(this) {
  TFont f;
  f.Name = u"Arial";
  f.Size = 8;
  f.Color = clBlack;
  SetFont(f);
  IArrondissable& a = *this;
  a.SetRayonCourbure(8);
  a.SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                    TCoinsArrondisKind::akBasDroit});
  a.SetParentRayonCourbure(true);
  a.SetParentCoinsArrondis(true);
  a.SetBordure(false);
  a.SetLargeurBordure(1);
  const TColor gris = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen1;
  a.GetCouleurBordure()->SetCouleurActive(gris);
  a.GetCouleurBordure()->SetCouleurInactive(gris);
  a.SetMAJRegion(true);
}

void TOvCustomPanelArrondi::Paint() {
  PeindreFondEtTitre(Color);
  AppliquerArrondis(true, Canvas(), FRegion, ClientRect(), true);
}

void TOvCustomPanelArrondi::Resize() {
  SetMAJRegion(true);
  TCustomControl::Resize();
  Invalidate();
}

}  // namespace ql
