// The program's own panel, drawn entirely by itself: separately coloured light and shadow edges
// for its two bevels, a colour for the disabled state, a caption with its alignment.
#pragma once

#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Couleurs.h"

namespace ql {

class TTymCustomPanel : public TCustomControl {
  QL_CLASS(TTymCustomPanel, TCustomControl)

 public:
  explicit TTymCustomPanel(TComposant* AOwner);

  TColor DisabledColor = clBtnFace;
  TColor BevelInnerLightColor = clBtnHighlight;
  TColor BevelInnerShadowColor = clBtnShadow;
  TColor BevelOuterLightColor = clBtnHighlight;
  TColor BevelOuterShadowColor = clBtnShadow;
  TColor Color = clBtnFace;
  TAlignment Alignment = TAlignment::taCenter;
  bool Locked = false;
  // A "&" of the caption shows as itself instead of marking an accelerator.
  bool EperluettesLitterales = false;
  std::function<void(TObject*)> OnPreResize;
  std::function<void(TObject*)> OnPostResize;

  TBevelCut BevelInner() const { return FBevelInner; }
  void SetBevelInner(TBevelCut AValeur);
  TBevelCut BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TBevelCut AValeur);
  Integer BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(Integer AValeur);
  Integer BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(Integer AValeur);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle AValeur);
  Integer LargeurCadreTotale() const { return FLargeurCadre; }
  // The rectangle the children are laid out in.
  TRect RectangleDisponible() const;
  // A form's legacy stored value "ShowHints" sets ShowHint.
  void LireProprieteHeritee(StringView ANom, bool AValeur);
  bool ShowHint = false;
  // The caption as drawn: at most 255 characters, ampersands doubled when they are literal.
  String TexteAffiche() const;

 protected:
  void Paint() override;
  void Resize() override;
  void EnabledChanged() override;

 private:
  void Recalculer();
  TBevelCut FBevelInner = TBevelCut::bvNone;
  TBevelCut FBevelOuter = TBevelCut::bvRaised;
  Integer FBevelWidth = 1;
  Integer FBorderWidth = 0;
  TBorderStyle FBorderStyle = TBorderStyle::bsNone;
  Integer FLargeurCadre = 0;
};

class TTymPanel : public TTymCustomPanel {
  QL_CLASS(TTymPanel, TTymCustomPanel)

 public:
  using TTymCustomPanel::TTymCustomPanel;
};

}  // namespace ql
