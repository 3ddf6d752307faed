#include "ui/controls/vclpanel.h"

#include <QPointer>
#include <QWidget>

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

void TTymCustomPanel::Paint() {
  TCanvas& c = *Canvas();
  TRect r = ClientRect();
  // A single border is the window's thin frame, drawn here around everything.
  if (FBorderStyle == TBorderStyle::bsSingle) Cadre3D(r, clWindowFrame, clWindowFrame, 1);
  Biseau(r, FBevelOuter, BevelOuterLightColor, BevelOuterShadowColor, FBevelWidth);
  Cadre3D(r, Color, Color, FBorderWidth);
  Biseau(r, FBevelInner, BevelInnerLightColor, BevelInnerShadowColor, FBevelWidth);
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
  if (OnPreResize) {
    const QPointer<QWidget> garde(Widget());
    OnPreResize(this);
    // The handler may have freed the panel.
    if (!garde || DeWidget(garde) != this) return;
  }
  TCustomControl::Resize();
  if (OnPostResize) OnPostResize(this);
}

void TTymCustomPanel::EnabledChanged() {
  Invalidate();
  for (TControle* enfant : Controls()) enfant->SetEnabled(Enabled());
}

}  // namespace ql
