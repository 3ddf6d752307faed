#include "ui/controls/OvGroupBox.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvGraphicType.h"

namespace ql {

namespace OvGroupBox {

TRect ZoneClient(Integer ALargeur, Integer AHauteur, Integer ABorderWidth, Integer AHauteurTitre) {
  return Rect(ABorderWidth, ABorderWidth + AHauteurTitre, ALargeur - ABorderWidth, AHauteur - ABorderWidth);
}

TRect RectCadre(Integer ALargeur, Integer AHauteur, Integer AHauteurTitre) {
  return Rect(0, AHauteurTitre / 2 + 3, ALargeur, AHauteur);
}

TRect RectBandeTitre(Integer ALargeur, Integer ABorderWidth, Integer AHauteurTitre) {
  return Rect(0, 0, ALargeur, ABorderWidth + AHauteurTitre);
}

}  // namespace OvGroupBox

TOvCustomGroupBox::TOvCustomGroupBox(TComposant* AOwner)
    : TCustomControl(AOwner), TArrondissableParObjet(this), FRelais(Construire<TOvTransmetteurActivation>(this)) {
  const TColor gris = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen1;
  FCouleurTitreInactif = gris;
  IArrondissable& a = *this;
  a.SetRayonCourbure(8);
  a.SetCoinsArrondis(TCoinsArrondis{TCoinsArrondisKind::akBasGauche, TCoinsArrondisKind::akHautDroit,
                                    TCoinsArrondisKind::akBasDroit});
  a.SetParentRayonCourbure(true);
  a.SetParentCoinsArrondis(true);
  a.SetBordure(true);
  a.SetLargeurBordure(1);
  a.GetCouleurBordure()->SetCouleurActive(gris);
  a.GetCouleurBordure()->SetCouleurInactive(gris);
  TFont f;
  f.Name = u"Arial";
  f.Size = 8;
  f.Color = clBlack;
  SetFont(f);
  SetBorderWidth(10);
}

TOvCustomGroupBox::~TOvCustomGroupBox() = default;

void TOvCustomGroupBox::SetCouleurTitreInactif(TColor ACouleur) {
  FCouleurTitreInactif = ACouleur;
  if (!Enabled()) Invalidate();
}

void TOvCustomGroupBox::SetBorderWidth(Integer AValeur) {
  FBorderWidth = OvArrondi::BordureDansArrondi(AValeur, Arrondi().GetLargeurBordure(), Arrondi().GetRayonCourbure());
  MettreAJourMarges();
}

void TOvCustomGroupBox::SetCaption(StringView ATexte) {
  Caption = String(ATexte);
  Invalidate();
}

Integer TOvCustomGroupBox::HauteurTitre() const {
  TCanvas mesure(nullptr);
  mesure.Font = Font();
  return mesure.TextHeight(u"W");
}

TRect TOvCustomGroupBox::ZoneClient() const {
  return OvGroupBox::ZoneClient(Width(), Height(), FBorderWidth, HauteurTitre());
}

void TOvCustomGroupBox::PlacerDansClient(TControle* AEnfant, const TRect& ARect) {
  const TRect z = ZoneClient();
  if (AEnfant->Parent() != this) AEnfant->SetParent(this);
  AEnfant->SetBounds(z.Left + ARect.Left, z.Top + ARect.Top, ARect.Width(), ARect.Height());
}

void TOvCustomGroupBox::MettreAJourMarges() {
  // Layouts placed in the box keep to the client area.
  const Integer h = HauteurTitre();
  Widget()->setContentsMargins(FBorderWidth, FBorderWidth + h, FBorderWidth, FBorderWidth);
  // The frame starts half a title height down: a new font moves it.
  SetMAJRegion(true);
  Invalidate();
}

void TOvCustomGroupBox::SetEnabled(bool AValeur) {
  TCustomControl::SetEnabled(AValeur);
  if (GestionActivation) {
    // Its activation handler may free the box.
    const QPointer<QWidget> garde(Widget());
    FRelais->MAJActivationDesDescandants(AValeur);
    if (!garde || DeWidget(garde) != this) return;
  }
  Invalidate();
}

void TOvCustomGroupBox::Resize() {
  SetMAJRegion(true);
  Invalidate();
}

void TOvCustomGroupBox::Paint() {
  TCanvas& c = *Canvas();
  const Integer h = HauteurTitre();
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = Color;
  c.FillRect(ClientRect());
  c.FillRect(OvGroupBox::RectBandeTitre(Width(), FBorderWidth, h));
  // The frame: an outline only, never the window's shape.
  AppliquerArrondis(false, &c, FRegion, OvGroupBox::RectCadre(Width(), Height(), h), true);
  if (Caption.empty()) return;
  c.Font = Font();
  c.Font.Color = Enabled() ? clBlack : FCouleurTitreInactif;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = Color;
  const Integer largeur = c.TextWidth(Caption);
  const bool droite = BiDiMode != TBiDiMode::bdLeftToRight;
  TRect r = droite ? Rect(Width() - largeur, 0, Width(), h) : Rect(0, 0, largeur, h);
  c.FillRect(r);
  c.Brush.Style = TBrushStyle::bsClear;
  c.DrawText(Caption, r, DT_SINGLELINE | DT_NOPREFIX | (droite ? DT_RIGHT : DT_LEFT));
}

}  // namespace ql
