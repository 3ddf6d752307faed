#include "ui/controls/OvArrondi.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "ui/graphics/OvConstantes.h"
#include "ui/vcl/Canvas.h"
#include "ui/vcl/Controles.h"
#include "ui/vcl/PontQt.h"

namespace ql {

TOvCustomArrondi::TOvCustomArrondi(TControle* AParent)
    : FCouleurBordure(Construire<TOvCouleurActive>(this)), FParent(AParent) {
  const TColor gris = OvConstantes::JeuCouleurs(JeuCouleursGris).CouleurMoyen1;
  FCouleurBordure->SetCouleurActive(gris);
  FCouleurBordure->SetCouleurInactive(gris);
}

TOvCustomArrondi::~TOvCustomArrondi() {
  FCouleurBordure = nullptr;
  FParent = nullptr;
}

void TOvCustomArrondi::Invalidate() {
  if (FParent) FParent->Invalidate();
}

void TOvCustomArrondi::CalculerRegion(TRegionArrondie& Aregion, const TRect& ARect, TCoinsArrondis ACoinsArrondis,
                                      Integer ARayonCourbure) {
  const Integer L = ARect.Left, T = ARect.Top, R = ARect.Right, B = ARect.Bottom;
  const Integer w = R - L, h = B - T;
  Integer r = ARayonCourbure;
  if (w < 2 * r || h < 2 * r) r = std::min(w, h);
  Aregion = RegionArrondie::RectangleArrondi(Rect(L, T, R + 1, B + 1), 2 * r + 1);
  using K = TCoinsArrondisKind;
  if (!ACoinsArrondis.Contains(K::akHautGauche)) Aregion.Carres.push_back(Rect(L, T, L + r, T + r));
  if (!ACoinsArrondis.Contains(K::akHautDroit)) Aregion.Carres.push_back(Rect(R - r, T, R, T + r));
  if (!ACoinsArrondis.Contains(K::akBasGauche)) Aregion.Carres.push_back(Rect(L, B - r, L + r, B));
  if (!ACoinsArrondis.Contains(K::akBasDroit)) Aregion.Carres.push_back(Rect(R - r, B - r, R, B));
}

void TOvCustomArrondi::Encadrer(TCanvas* ACanvas, const TRegionArrondie& ARegion) const {
  if (ACanvas)
    RegionArrondie::Encadrer(*ACanvas, ARegion, ACanvas->Brush.Color, static_cast<Integer>(FLargeurBordure));
}

void TOvCustomArrondi::AppliquerArrondis(bool APourContour, TCanvas* ACanvas, TRegionArrondie& Aregion,
                                         const TRect& ARect, bool APaint) {
  if (FWindowRgn || !FParent) return;
  const bool actif = FParent->Enabled();
  TColor ancienne = 0;
  if (ACanvas) {
    ancienne = ACanvas->Brush.Color;
    ACanvas->Brush.Color = FCouleurBordure ? FCouleurBordure->GetCouleur(actif) : 0;
  }
  QWidget* w = FParent->Widget();
  if (APourContour && FParent->EstControleFenetre() && w) {
    if (FMAJregion) {
      CalculerRegion(Aregion, ARect, FCoinsArrondis, FRayonCourbure);
      FWindowRgn = true;
      w->setMask(RegionArrondie::VersQRegion(Aregion));
      FWindowRgn = false;
      FMAJregion = false;
      FParent->Invalidate();
    }
    // The border follows the window's shape; drawn while painting (the next painting otherwise).
    if (FBordure && FLargeurBordure > 0 && APaint) Encadrer(ACanvas, Aregion);
  } else {
    // A control without a window takes no shape; the designer's warning has no place here.
    if (FBordure && FLargeurBordure > 0 && w) {
      if (FMAJregion) {
        CalculerRegion(Aregion, ARect, FCoinsArrondis, FRayonCourbure);
        FMAJregion = false;
      }
      Encadrer(ACanvas, Aregion);
    }
  }
  if (ACanvas) ACanvas->Brush.Color = ancienne;
}

void TOvCustomArrondi::InvalidateNC() {
  if (FParent && FParent->Widget()) FParent->Widget()->update();
}

IArrondissable* TOvCustomArrondi::AncetreArrondi() const {
  for (TControle* p = FParent ? FParent->Parent() : nullptr; p; p = p->Parent())
    if (auto* a = dynamic_cast<IArrondissable*>(p)) return a;
  return nullptr;
}

void TOvCustomArrondi::PropagerRayon(TControle* AControl, Integer AValeur) {
  if (!AControl) return;
  for (TControle* enfant : AControl->Controls()) {
    if (!enfant->EstControleFenetre()) continue;
    if (auto* a = dynamic_cast<IArrondissable*>(enfant)) {
      if (a->GetParentRayonCourbure()) a->SetRayonCourbure(AValeur);
    } else {
      PropagerRayon(enfant, AValeur);
    }
  }
}

void TOvCustomArrondi::PropagerCoins(TControle* AControl, TCoinsArrondis AValeur) {
  if (!AControl) return;
  for (TControle* enfant : AControl->Controls()) {
    if (!enfant->EstControleFenetre()) continue;
    if (auto* a = dynamic_cast<IArrondissable*>(enfant)) {
      if (a->GetParentCoinsArrondis()) a->SetCoinsArrondis(AValeur);
    } else {
      PropagerCoins(enfant, AValeur);
    }
  }
}

void TOvCustomArrondi::SetRayonCourbure(Integer AValeur) {
  if (AValeur == FRayonCourbure) return;
  if (FParentRayonCourbure)
    if (IArrondissable* a = AncetreArrondi(); a && a->GetRayonCourbure() != AValeur) FParentRayonCourbure = false;
  FRayonCourbure = AValeur;
  PropagerRayon(FParent, AValeur);
  FMAJregion = true;
  Invalidate();
}

void TOvCustomArrondi::SetCoinsArrondis(TCoinsArrondis AValeur) {
  if (AValeur == FCoinsArrondis) return;
  if (FParentCoinsArrondis)
    if (IArrondissable* a = AncetreArrondi(); a && a->GetCoinsArrondis() != AValeur) FParentCoinsArrondis = false;
  FCoinsArrondis = AValeur;
  PropagerCoins(FParent, AValeur);
  FMAJregion = true;
  Invalidate();
}

void TOvCustomArrondi::SetParentRayonCourbure(bool AValeur) {
  FParentRayonCourbure = AValeur;
  if (!AValeur) return;
  if (IArrondissable* a = AncetreArrondi()) {
    FRayonCourbure = a->GetRayonCourbure();
    FMAJregion = true;
    Invalidate();
  }
}

void TOvCustomArrondi::SetParentCoinsArrondis(bool AValeur) {
  FParentCoinsArrondis = AValeur;
  if (!AValeur) return;
  if (IArrondissable* a = AncetreArrondi()) {
    FCoinsArrondis = a->GetCoinsArrondis();
    FMAJregion = true;
    Invalidate();
  }
}

void TOvCustomArrondi::SetBordure(bool AValeur) {
  if (AValeur == FBordure) return;
  FBordure = AValeur;
  FMAJregion = true;
  Invalidate();
}

void TOvCustomArrondi::SetLargeurBordure(Cardinal AValeur) {
  if (AValeur == FLargeurBordure) return;
  FLargeurBordure = AValeur;
  FMAJregion = true;
  Invalidate();
}

void TOvCustomArrondi::SetCouleurBordure(TOvCouleurActive*) { Invalidate(); }

TArrondissableParObjet::TArrondissableParObjet(TControle* AControl) : FArrondi(Construire<TOvCustomArrondi>(AControl)) {}
TArrondissableParObjet::~TArrondissableParObjet() = default;

namespace OvArrondi {
Integer BordureDansArrondi(Integer ADemande, Cardinal ALargeurBordure, Integer ARayon) {
  return std::max(ADemande, static_cast<Integer>(ALargeurBordure) + static_cast<Integer>(std::nearbyint(ARayon * 0.3)));
}
}  // namespace OvArrondi

}  // namespace ql
