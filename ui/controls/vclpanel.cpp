#include "ui/controls/vclpanel.h"

#include "ui/controls/OvSkinPanel.h"
#include "ui/graphics/OvUtilitairesAffichage.h"

namespace ql {

TTymCustomPanel::TTymCustomPanel(TComposant* AOwner) : TCustomControl(AOwner) {
  SetBounds(0, 0, 185, 41);
  Recalculer();
}

void TTymCustomPanel::Recalculer() {
  FLargeurCadre = TOvCustomSkinPanel::LargeurCadre(FBorderWidth, FBevelOuter != TBevelCut::bvNone,
                                                   FBevelInner != TBevelCut::bvNone, FBevelWidth,
                                                   FBorderStyle == TBorderStyle::bsSingle);
  Invalidate();
}

void TTymCustomPanel::SetBevelInner(TBevelCut AValeur) { FBevelInner = AValeur, Recalculer(); }
void TTymCustomPanel::SetBevelOuter(TBevelCut AValeur) { FBevelOuter = AValeur, Recalculer(); }
void TTymCustomPanel::SetBevelWidth(Integer AValeur) { FBevelWidth = AValeur, Recalculer(); }
void TTymCustomPanel::SetBorderWidth(Integer AValeur) { FBorderWidth = AValeur, Recalculer(); }
void TTymCustomPanel::SetBorderStyle(TBorderStyle AValeur) { FBorderStyle = AValeur, Recalculer(); }

TRect TTymCustomPanel::RectangleDisponible() const {
  const Integer d = FBorderWidth + (FBevelOuter != TBevelCut::bvNone ? FBevelWidth : 0) +
                    (FBevelInner != TBevelCut::bvNone ? FBevelWidth : 0);
  return Rect(d, d, Width() - d, Height() - d);
}

void TTymCustomPanel::LireProprieteHeritee(StringView ANom, bool AValeur) {
  if (ANom == u"ShowHints") ShowHint = AValeur;
}

String TTymCustomPanel::TexteAffiche() const {
  String t = Caption.substr(0, 255);
  return EperluettesLitterales ? TOvEcrireTexte::DoublerEperluette(t) : t;
}

void TTymCustomPanel::Cadre3D(TRect& ARect, TColor AHaut, TColor ABas, Integer ALargeur) {
  TCanvas& c = *Canvas();
  c.Pen.Width = 1;
  for (Integer i = 0; i < ALargeur; ++i) {
    c.Pen.Color = AHaut;
    c.MoveTo(ARect.Left, ARect.Bottom - 1);
    c.LineTo(ARect.Left, ARect.Top);
    c.LineTo(ARect.Right - 1, ARect.Top);
    c.Pen.Color = ABas;
    c.LineTo(ARect.Right - 1, ARect.Bottom - 1);
    c.LineTo(ARect.Left, ARect.Bottom - 1);
    ARect = Rect(ARect.Left + 1, ARect.Top + 1, ARect.Right - 1, ARect.Bottom - 1);
  }
}

void TTymCustomPanel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  // A single border is the window's thin frame, drawn here around everything.
  if (FBorderStyle == TBorderStyle::bsSingle) Cadre3D(r, clWindowFrame, clWindowFrame, 1);
  if (FBevelOuter != TBevelCut::bvNone) {
    const bool releve = FBevelOuter == TBevelCut::bvRaised;
    Cadre3D(r, releve ? BevelOuterLightColor : BevelOuterShadowColor, releve ? BevelOuterShadowColor : BevelOuterLightColor,
            FBevelWidth);
  }
  Cadre3D(r, Color, Color, FBorderWidth);
  if (FBevelInner != TBevelCut::bvNone) {
    const bool releve = FBevelInner == TBevelCut::bvRaised;
    Cadre3D(r, releve ? BevelInnerLightColor : BevelInnerShadowColor, releve ? BevelInnerShadowColor : BevelInnerLightColor,
            FBevelWidth);
  }
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = (Enabled() || DisabledColor == clNone) ? Color : DisabledColor;
  c.FillRect(r);
  c.Brush.Style = TBrushStyle::bsClear;
  c.Font = Font();
  const Integer h = c.TextHeight(u"W");
  if (!Caption.empty() && h < r.Top + r.Bottom) {
    const Integer milieu = (r.Top + r.Bottom) / 2;
    r.Top = milieu - h / 2;
    r.Bottom = r.Top + h;
  }
  const Cardinal alignement = Alignment == TAlignment::taLeftJustify    ? DT_LEFT
                              : Alignment == TAlignment::taRightJustify ? DT_RIGHT
                                                                        : DT_CENTER;
  c.DrawText(TexteAffiche(), r, alignement | DT_VCENTER | DT_SINGLELINE);
}

void TTymCustomPanel::Resize() {
  if (OnPreResize) OnPreResize(this);
  TCustomControl::Resize();
  if (OnPostResize) OnPostResize(this);
}

void TTymCustomPanel::EnabledChanged() {
  Invalidate();
  for (TControle* enfant : Controls()) enfant->SetEnabled(Enabled());
}

}  // namespace ql
