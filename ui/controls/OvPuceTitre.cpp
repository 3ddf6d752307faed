#include "ui/controls/OvPuceTitre.h"

#include <algorithm>

#include "ui/graphics/OvConstantes.h"
#include "ui/graphics/OvGraphicType.h"
#include "ui/vcl/Graphiques.h"

namespace ql {

namespace OvPuceTitre {

TDispositionPuce Disposer(Integer ALargeur, Integer AHauteur, bool AVertAutoSize, bool ADroiteAGauche,
                          Integer ALargeurPuce, Integer AHauteurPuce, Integer AHauteurTexte, Integer ALargeurTexte,
                          Integer ALargeurImageApres, Integer AHauteurImageApres, Integer ALargeurTrait) {
  TDispositionPuce d;
  const bool image = ALargeurImageApres > 0 && AHauteurImageApres > 0;
  d.Hauteur = AVertAutoSize ? std::max({AHauteurPuce, AHauteurTexte, image ? AHauteurImageApres : 0}) + 3 : AHauteur;
  const Integer h = d.Hauteur;
  const Integer f = h - AHauteurTexte / 2;
  const Integer haut = f - AHauteurPuce / 2, bas = f + AHauteurPuce / 2;
  const Integer yTrait = h - ALargeurTrait - 3;
  if (!ADroiteAGauche) {
    d.Puce = Rect(0, haut, ALargeurPuce + 6, bas);
    d.Texte = Rect(ALargeurPuce + 6, h - AHauteurTexte, ALargeurPuce + 6 + ALargeurTexte, h);
    d.ImageApres = TPoint{d.Texte.Right + 4, f - AHauteurImageApres / 2};
    const Integer debut = (image ? d.ImageApres.X + ALargeurImageApres : d.Texte.Right) + 2;
    d.Trait = Rect(debut, yTrait, ALargeur, h - 3);
  } else {
    d.Puce = Rect(ALargeur - ALargeurPuce - 6, haut, ALargeur - 1, bas);
    d.Texte = Rect(std::max(0, d.Puce.Left - ALargeurTexte), h - AHauteurTexte, d.Puce.Left, h);
    d.ImageApres = TPoint{std::max(0, d.Texte.Left - 4 - ALargeurImageApres), f - AHauteurImageApres / 2};
    const Integer fin = (image ? d.ImageApres.X : d.Texte.Left) - 2;
    d.Trait = Rect(0, yTrait, fin, h - 3);
  }
  return d;
}

}  // namespace OvPuceTitre

TOvCustomPuceTitre::TOvCustomPuceTitre(TComposant* AOwner) : TGraphicControl(AOwner) {
  FCouleurTrait = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen1;
  TFont f;
  f.Name = u"Arial";
  f.Size = 8;
  f.Color = clBlack;
  SetFont(f);
}

TOvCustomPuceTitre::~TOvCustomPuceTitre() = default;

void TOvCustomPuceTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  Invalidate();
}
void TOvCustomPuceTitre::SetCouleurTrait(TColor AValeur) {
  FCouleurTrait = AValeur;
  Invalidate();
}
void TOvCustomPuceTitre::SetLargeurTrait(Integer AValeur) {
  FLargeurTrait = AValeur;
  Invalidate();
}
void TOvCustomPuceTitre::SetCaption(StringView ATexte) {
  Caption = String(ATexte);
  Invalidate();
}

void TOvCustomPuceTitre::SetPicture(const TGraphic* AImage) {
  if (!AImage) {
    FPicture.reset();
  } else {
    FPicture.reset(Construire<TBitmap>());
    FPicture->Assign(AImage);
  }
  Invalidate();
}

Integer TOvCustomPuceTitre::LargeurPuce() { return FPicture ? FPicture->Width() : 0; }
Integer TOvCustomPuceTitre::HauteurPuce() { return FPicture ? FPicture->Height() : 0; }
TGraphic* TOvCustomPuceTitre::GraphiquePuce() { return FPicture.get(); }

OvPuceTitre::TDispositionPuce TOvCustomPuceTitre::Disposition() {
  TCanvas mesure(nullptr);
  mesure.Font = Font();
  const Integer th = mesure.TextHeight(u"W");
  const Integer tw = Caption.empty() ? 0 : mesure.TextWidth(Caption);
  const Integer iw = ImageApresTexte ? ImageApresTexte->Width() : 0;
  const Integer ih = ImageApresTexte ? ImageApresTexte->Height() : 0;
  return OvPuceTitre::Disposer(Width(), Height(), FVertAutoSize, BiDiMode != TBiDiMode::bdLeftToRight, LargeurPuce(),
                               HauteurPuce(), th, tw, iw, ih, FLargeurTrait);
}

void TOvCustomPuceTitre::Paint() {
  if (Width() <= 0 || Height() <= 0) return;
  const OvPuceTitre::TDispositionPuce d = Disposition();
  if (d.Hauteur != Height()) {
    // The vertical auto size: the next painting draws at the new height.
    SetBounds(BoundsRect().Left, BoundsRect().Top, Width(), d.Hauteur);
    return;
  }
  TCanvas& c = *Canvas();
  if (!Transparent) {
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = Color;
    c.FillRect(ClientRect());
  }
  if (TGraphic* puce = GraphiquePuce(); puce && !puce->Empty()) Graphiques::Dessiner(c, d.Puce.Left, d.Puce.Top, *puce);
  if (ImageApresTexte && !ImageApresTexte->Empty())
    Graphiques::Dessiner(c, d.ImageApres.X, d.ImageApres.Y, *ImageApresTexte);
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = FCouleurTrait;
  if (!d.Trait.EstVide()) c.FillRect(d.Trait);
  if (Caption.empty()) return;
  c.Font = Font();
  c.Brush.Style = TBrushStyle::bsClear;
  TRect r = d.Texte;
  c.DrawText(Caption, r,
             DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX | (BiDiMode != TBiDiMode::bdLeftToRight ? DT_RIGHT : DT_LEFT));
}

}  // namespace ql
