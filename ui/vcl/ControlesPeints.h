// Controls drawn by the program itself: the widget hands painting, size changes, the mouse and
// enabled changes to virtual operations of the control, as the class library's custom and
// graphic controls receive them. The canvas is valid only during Paint.
#pragma once

#include "ui/vcl/Controles.h"

namespace ql {

enum class TMouseButton : Byte { mbLeft, mbRight, mbMiddle };
enum class TBevelCut : Byte { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyle : Byte { bsNone, bsSingle };

class TCustomControl : public TControle {
  QL_CLASS(TCustomControl, TControle)

 public:
  explicit TCustomControl(TComposant* AOwner);
  ~TCustomControl() override;

  // The canvas of the current painting (a canvas without painter outside of it).
  TCanvas* Canvas() { return &FCanvas; }
  TRect ClientRect() const { return Rect(0, 0, Width(), Height()); }
  void SetEnabled(bool AValeur) override;
  String Caption;
  bool Designing = false;  // never set by the program: no form designer here

  std::function<void(TObject*)> OnClick;

  // Entry points of the widget (public so that tests can drive a control without a mouse).
  void RecevoirPeinture(QPainter* APainter);
  virtual void Paint() {}
  virtual void Resize() {}
  virtual void MouseDown(TMouseButton AButton, Integer X, Integer Y) {}
  virtual void MouseUp(TMouseButton AButton, Integer X, Integer Y) {}
  // Moves over the control (without a button held only when the widget tracks the mouse).
  virtual void MouseMove(Integer X, Integer Y) {}
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  // A double click of the left button (after the press and click of its first half).
  virtual void DblClick() {}
  // A press and release of the left button on the control: OnClick, or the linked action when
  // no OnClick is given.
  virtual void Click();
  String TexteAction() const override { return Caption; }
  void SetTexteAction(StringView ATexte) override;
  virtual void EnabledChanged() {}
  virtual void ShowingChanged() {}

 protected:
  // The class library's panel painting: the background in the colour, the caption centred.
  void PeindreFondEtTitre(TColor ACouleur);
  // A 3-D frame ALargeur pixels wide (AHaut on top and left, ABas on bottom and right); the
  // rectangle shrinks by the frame.
  void Cadre3D(TRect& ARect, TColor AHaut, TColor ABas, Integer ALargeur);
  // A bevel of that cut in the light and shadow colours (raised: light on top).
  void Biseau(TRect& ARect, TBevelCut ACoupe, TColor AClair, TColor AOmbre, Integer ALargeur);

 private:
  TCanvas FCanvas{nullptr};
};

// A control without a window of its own in the class library: it holds no children.
class TGraphicControl : public TCustomControl {
  QL_CLASS(TGraphicControl, TCustomControl)

 public:
  using TCustomControl::TCustomControl;
  bool EstControleFenetre() const override { return false; }
};

}  // namespace ql
