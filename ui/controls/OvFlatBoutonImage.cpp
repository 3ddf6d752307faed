#include "ui/controls/OvFlatBoutonImage.h"

#include <QPainter>

#include "ui/graphics/OvGraphicType.h"
#include "ui/graphics/OvPNGImage.h"
#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

TOvFlatBoutonImage::TOvFlatBoutonImage(TComposant* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 20, 20); }
TOvFlatBoutonImage::~TOvFlatBoutonImage() = default;

Integer TOvFlatBoutonImage::IndiceEtat(bool ADesactive, bool AEnfonce, bool APresse, bool ASurvole) {
  if (ADesactive) return 1;
  if (AEnfonce) return ASurvole ? 5 : 3;
  if (APresse) return 2;
  return ASurvole ? 4 : 0;
}

Integer TOvFlatBoutonImage::IndiceEtat() const { return IndiceEtat(FDesactive, FEnfonce, FPresse, FSurvole); }

void TOvFlatBoutonImage::SetImage(const TGraphic* AGraphic) {
  if (AGraphic) {
    if (!FSource) FSource.reset(Construire<TBitmap>());
    if (const auto* png = dynamic_cast<const TOvPngImage*>(AGraphic); png && FTransparent)
      png->InitTransparentBitmap(*FSource, FTransparentColor);
    else
      FSource->Assign(AGraphic);
    const TRect r = BoundsRect();
    SetBounds(r.Left, r.Top, AGraphic->Width() / 6, AGraphic->Height());
    FImageEtat = nullptr;
  } else {
    FSource = nullptr;
    FImageEtat = nullptr;
  }
  Reconstruire();
}

void TOvFlatBoutonImage::SetImageParNom(const String& ANom) {
  Possede<TGraphic> g(ChargerImageRessource(TOvPngImage::ClassInfo(), ANom));
  SetImage(g.get());
}

void TOvFlatBoutonImage::SetImageBitmapParNom(const String& ANom) {
  Possede<TGraphic> g(ChargerImageRessource(TBitmap::ClassInfo(), ANom));
  SetImage(g.get());
}

void TOvFlatBoutonImage::RechargerImage() {
  if (!FSource) return;
  Possede<TBitmap> copie(Construire<TBitmap>());
  copie->Assign(FSource.get());
  SetImage(copie.get());
}

void TOvFlatBoutonImage::Reconstruire() {
  if (!FSource) return;
  if (!FImageEtat) {
    FImageEtat.reset(Construire<TBitmap>());
    FImageEtat->SetSize(Width(), Height());
    if (FTransparent) {
      FImageEtat->Transparent = true;
      FImageEtat->TransparentColor = FTransparentColor;
    }
  }
  // The state's slice of the strip, copied as it is.
  const Integer w = Width(), h = Height(), i = IndiceEtat();
  for (Integer y = 0; y < h; ++y)
    for (Integer x = 0; x < w; ++x) FImageEtat->SetPixel(x, y, FSource->Pixel(i * w + x, y));
  if (!FCaption.empty()) {
    TCanvas& c = *FImageEtat->Canvas();
    c.Font = Font();
    const TRect zone = (RectangleTexte.Width() < 1 || RectangleTexte.Height() < 1) ? ClientRect() : RectangleTexte;
    TOvEcrireTexte::AfficherChaineDansCanvas(c, zone, FCaption, DT_CENTER | DT_VCENTER);
  }
  if (!HintEnfonce.empty() || !HintNonEnfonce.empty()) SetHint(FEnfonce ? HintEnfonce : HintNonEnfonce);
  Invalidate();
}

const TBitmap* TOvFlatBoutonImage::ImageEtat() {
  if (!FImageEtat) Reconstruire();
  return FImageEtat.get();
}

void TOvFlatBoutonImage::Paint() {
  if (Designing) {
    Canvas()->Pen.Style = TPenStyle::psDash;
    Canvas()->Brush.Style = TBrushStyle::bsClear;
    Canvas()->Rectangle(ClientRect());
  }
  if (const TBitmap* b = ImageEtat()) Graphiques::Dessiner(*Canvas(), 0, 0, *b);
}

void TOvFlatBoutonImage::MouseEnter() {
  if (Fige) return;
  FSurvole = true;
  Reconstruire();
  if (OnMouseEnter) OnMouseEnter(this);
}

void TOvFlatBoutonImage::MouseLeave() {
  if (Fige) return;
  FSurvole = false;
  Reconstruire();
  if (OnMouseLeave) OnMouseLeave(this);
}

void TOvFlatBoutonImage::MouseDown(TMouseButton AButton, Integer X, Integer Y) {
  if (Fige) return;
  if (AButton == TMouseButton::mbLeft && Enabled() && !FEnfonce) {
    FPresse = true;
    FSurvole = false;
    Reconstruire();
    FCapture = true;
  }
  if (OnBoutonEnfonce) OnBoutonEnfonce(this, AButton, X, Y);
}

void TOvFlatBoutonImage::MouseUp(TMouseButton, Integer, Integer) {
  if (Fige || !FCapture) return;
  FCapture = false;
  FPresse = false;
  Reconstruire();
}

void TOvFlatBoutonImage::Click() {
  if (Fige) return;
  if (GroupIndex == 0)
    FEnfonce = false;
  else if (!FEnfonce)
    FEnfonce = true;
  else if (FAllowAllUp)
    FEnfonce = false;
  Reconstruire();
  NotifierGroupe();
  TGraphicControl::Click();
}

void TOvFlatBoutonImage::EnabledChanged() {
  FDesactive = !Enabled();
  Reconstruire();
}

void TOvFlatBoutonImage::NotifierGroupe() {
  if (GroupIndex == 0 || !Parent()) return;
  for (TControle* c : Parent()->Controls())
    if (auto* b = dynamic_cast<TOvFlatBoutonImage*>(c)) b->RecevoirNotification(this);
}

void TOvFlatBoutonImage::RecevoirNotification(TOvFlatBoutonImage* AEmetteur) {
  if (AEmetteur == this || AEmetteur->GroupIndex != GroupIndex) return;
  if (FEnfonce && AEmetteur->FEnfonce) {
    FEnfonce = false;
    Reconstruire();
  }
  FAllowAllUp = AEmetteur->FAllowAllUp;
}

void TOvFlatBoutonImage::SetEnfonce(bool AValeur) {
  if (GroupIndex != 0 && AValeur) {
    if (FEnfonce) return;
    FEnfonce = true;
    Reconstruire();
    NotifierGroupe();
  } else if (FEnfonce && !AValeur) {
    FEnfonce = false;
    Reconstruire();
  }
}

void TOvFlatBoutonImage::SetAllowAllUp(bool AValeur) {
  if (AValeur == FAllowAllUp) return;
  FAllowAllUp = AValeur;
  NotifierGroupe();
}

void TOvFlatBoutonImage::SetCaption(const String& AValeur) {
  if (AValeur == FCaption) return;
  FCaption = AValeur;
  Reconstruire();
}

void TOvFlatBoutonImage::SetTransparentColor(TColor AValeur) {
  FTransparentColor = AValeur;
  FImageEtat = nullptr;
}

void TOvFlatBoutonImage::SetTransparent(bool AValeur) {
  if (AValeur == FTransparent) return;
  FTransparent = AValeur;
  FImageEtat = nullptr;
}

}  // namespace ql
