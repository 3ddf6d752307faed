#include "ui/lists/EcritureCellules.h"

#include <QPainter>

#include <cmath>

#include "ui/graphics/OvUtilitairesAffichage.h"
#include "ui/vcl/Couleurs.h"
#include "ui/vcl/PontQt.h"

namespace ql {

namespace {
namespace EcritureCellules_ {

// The brush is clear while the text is written (transparent background), then put back.
class TFondTransparent {
 public:
  explicit TFondTransparent(TCanvas& c) : FCanvas(c), FStyle(c.Brush.Style) { c.Brush.Style = TBrushStyle::bsClear; }
  ~TFondTransparent() { FCanvas.Brush.Style = FStyle; }
  TFondTransparent(const TFondTransparent&) = delete;
  TFondTransparent& operator=(const TFondTransparent&) = delete;

 private:
  TCanvas& FCanvas;
  TBrushStyle FStyle;
};

// Clips the canvas to a rectangle for the life of the object.
class TDecoupe {
 public:
  TDecoupe(TCanvas& c, const TRect& r) : FPainter(c.Painter()) {
    if (!FPainter) return;
    FPainter->save();
    FPainter->setClipRect(PontQt::VersQRect(r), Qt::IntersectClip);
  }
  ~TDecoupe() {
    if (FPainter) FPainter->restore();
  }
  TDecoupe(const TDecoupe&) = delete;
  TDecoupe& operator=(const TDecoupe&) = delete;

 private:
  QPainter* FPainter;
};

// Disabled texts look engraved: light one pixel right and down, then shadow in place.
template <typename F>
void EcrireSelonEtat(TCanvas& c, bool actif, F&& ecrire) {
  if (actif) {
    ecrire(0);
    return;
  }
  const TColor couleur = c.Font.Color;
  c.Font.Color = clBtnHighlight;
  ecrire(1);
  c.Font.Color = clBtnShadow;
  ecrire(0);
  c.Font.Color = couleur;
}

}  // namespace EcritureCellules_
}  // namespace

void EcrireTexteDansRect(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, Integer AFlags) {
  const EcritureCellules_::TFondTransparent fond(ACanvas);
  TRect r = ARect;
  Cardinal drapeaux = static_cast<Cardinal>(AFlags);
  TOvEcrireTexte::PreparerAffichage(r, drapeaux, ACanvas.TextWidth(ATexte), true);
  ACanvas.DrawText(ATexte, r, drapeaux);
}

void EcrireTexteAvecMarges(TCanvas& ACanvas, const TRect& ARect, Integer AMargeX, Integer AFlags,
                           StringView ATexte, Integer AMargeY) {
  EcrireTexteDansRect(ACanvas, Rect(ARect.Left + AMargeX, ARect.Top + AMargeY, ARect.Right - AMargeX, ARect.Bottom),
                      ATexte, AFlags);
}

void EcrireTexteCellule(TCanvas& ACanvas, const TRect& ARect, Integer AMargeX, Integer AFlags,
                        StringView ATexte, Integer AMargeY) {
  ACanvas.FillRect(ARect);
  EcrireTexteAvecMarges(ACanvas, ARect, AMargeX, AFlags, ATexte, AMargeY);
}

namespace EcritureCellules {

TRect RectangleCentreMultiligne(const TRect& ARect, Integer ALargeurTexte, Integer AHauteurTexte, bool AActif) {
  TRect r = ARect;
  const Integer a = AActif ? 1 : 0;
  const Integer f = ARect.Width() - ALargeurTexte - 4;
  const Integer g = ARect.Height() - AHauteurTexte;
  if (f > 0) {
    const Integer d = static_cast<Integer>(std::floor((f - a) / 2.0));
    r.Left += d;
    r.Right -= d;
  }
  if (g > 0) {
    const Integer d = (g - a) / 2;
    r.Top += d;
    r.Bottom -= d;
  }
  return r;
}

}  // namespace EcritureCellules

void EcrireTexteCentreMultiligne(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, bool AActif) {
  ACanvas.FillRect(ARect);
  if (ATexte.empty()) return;
  TRect mesure = Rect(0, 0, ARect.Width(), 0);
  ACanvas.DrawText(ATexte, mesure, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  const TRect r = EcritureCellules::RectangleCentreMultiligne(ARect, mesure.Width(), mesure.Height(), AActif);
  const EcritureCellules_::TFondTransparent fond(ACanvas);
  EcritureCellules_::EcrireSelonEtat(ACanvas, AActif, [&](Integer d) {
    TRect t = Rect(r.Left + d, r.Top + d, r.Right + d, r.Bottom + d);
    ACanvas.DrawText(ATexte, t, DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  });
}

void EcrireTexteVerticalCentre(TCanvas& ACanvas, const TRect& ARect, StringView ATexte, bool AActif) {
  ACanvas.FillRect(ARect);
  if (ATexte.empty()) return;
  // Measured as a line as long as the cell is high.
  TRect mesure = Rect(0, 0, ARect.Height(), 0);
  ACanvas.DrawText(ATexte, mesure, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
  TRect r = ARect;
  const Integer libreLargeur = ARect.Width() - mesure.Height();
  if (libreLargeur > 0) {
    r.Left += libreLargeur / 2;
    r.Right -= libreLargeur / 2;
  }
  const Integer libreLongueur = (ARect.Height() - mesure.Width()) / 2;
  r.Bottom -= libreLongueur > 0 ? libreLongueur : 4;
  const TFont police = ACanvas.Font;
  ACanvas.Font = CreerPoliceAvecAngle(police, 90);
  const EcritureCellules_::TFondTransparent fond(ACanvas);
  {
    const EcritureCellules_::TDecoupe decoupe(ACanvas, ARect);
    EcritureCellules_::EcrireSelonEtat(ACanvas, AActif,
                                       [&](Integer d) { ACanvas.TextOut(r.Left + d, r.Bottom + d, ATexte); });
  }
  ACanvas.Font = police;
}

TFont CreerPoliceAvecAngle(const TFont& AFont, Integer AAngle) {
  TFont f = AFont;
  if (f.Name.size() > 31) f.Name.resize(31);
  f.Orientation = AAngle * 10;
  return f;
}

void EcrireTexteInclineDansRect(TCanvas& ACanvas, const TRect& ARect, Integer ADecalageX, StringView ATexte,
                                Integer AAngle, Integer ADecalageY) {
  ACanvas.Brush.Style = TBrushStyle::bsClear;
  ACanvas.Font = CreerPoliceAvecAngle(ACanvas.Font, AAngle);
  const EcritureCellules_::TDecoupe decoupe(ACanvas, ARect);
  ACanvas.TextOut(ARect.Left + ADecalageX, ARect.Bottom - ADecalageY, ATexte.substr(0, 255));
}

void EcrireTexteIncline(TCanvas& ACanvas, StringView ATexte, Integer X, Integer AAngle, Integer Y) {
  const TFont police = ACanvas.Font;
  ACanvas.Font = CreerPoliceAvecAngle(police, AAngle);
  {
    const EcritureCellules_::TFondTransparent fond(ACanvas);
    ACanvas.TextOut(X, Y, ATexte);
  }
  ACanvas.Font = police;
}

void HachurerRect(TCanvas& ACanvas, const TRect& ARect, Integer APas, TColor ACouleur1, TColor ACouleur2) {
  if (APas <= 0) return;  // no step would never cross the rectangle
  const EcritureCellules_::TDecoupe decoupe(ACanvas, ARect);
  const Integer h = ARect.Height();
  for (Integer k = APas; k < ARect.Width() + h; k += APas) {
    ACanvas.MoveTo(ARect.Left + k, ARect.Top);
    ACanvas.LineTo(ARect.Left + k - h, ARect.Top + h);
    ACanvas.Pen.Color = ACanvas.Pen.Color == ACouleur1 ? ACouleur2 : ACouleur1;
  }
}

}  // namespace ql
