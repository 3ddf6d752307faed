#include "ui/dialogs/OvRadioButton.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "ui/vcl/Canvas.h"

namespace ql {

namespace OvRadioButtonDetail {
// The radio button whose window had the focus last, to know where a new focus comes from.
QWidget*& DernierFocus() {
  static QWidget* w = nullptr;
  return w;
}
}  // namespace OvRadioButtonDetail

void TOvCustomRadioButton::Basculer() {
  const QPointer<QWidget> garde(Widget());
  if (!Checked()) SetChecked(true);
  // OnClick may have freed the button.
  if (garde && TControle::DeWidget(garde) == this) Invalidate();
}

void TOvCustomRadioButton::Changement() {
  if (!Checked()) return;
  Widget()->setFocusPolicy(Qt::StrongFocus);
  if (Parent())
    for (TControle* c : Parent()->Controls())
      if (auto* autre = dynamic_cast<TOvCustomRadioButton*>(c);
          autre && autre != this && autre->FGroupeIndex == FGroupeIndex) {
        autre->SetChecked(false);
        autre->Widget()->setFocusPolicy(Qt::NoFocus);
      }
  if (OnClick) OnClick(this);
}

void TOvCustomRadioButton::FocusChange() {
  TOvCustomCBRB::FocusChange();
  if (EnDestruction()) return;
  QWidget*& dernier = OvRadioButtonDetail::DernierFocus();
  if (Widget()->hasFocus()) {
    QWidget* const w = Widget();
    const QPointer<QWidget> garde(w);
    FocusRecuDe(dernier);
    // Selected by the move, its OnClick may have freed it: the window is no one's then.
    dernier = garde && TControle::DeWidget(garde) == this ? w : nullptr;
  }
}

void TOvCustomRadioButton::FocusRecuDe(QWidget* AAutre) {
  // Moving between the base class's own buttons selects them.
  if (!AAutre || AAutre == Widget()) return;
  TControle* autre = TControle::DeWidget(AAutre);
  if (autre && autre->ClassName() == u"TOvCustomRadioButton") Click();
}

void TOvCustomRadioButton::DessinerMarque(TCanvas& c, Integer y0, bool rtl) {
  const Integer R = Width();
  c.Pen.Style = TPenStyle::psSolid;
  c.Pen.Color = Enabled() ? CouleurCadre() : CouleurInactif();
  c.Brush.Style = TBrushStyle::bsSolid;
  if (SourisEnfoncee()) c.Brush.Color = CouleurEnfonce();
  else if (Enabled()) c.Brush.Color = CouleurFond();
  else c.Brush.Style = TBrushStyle::bsClear;  // only the outline
  c.Ellipse(rtl ? Rect(R - 12, y0, R - 1, y0 + 11) : Rect(1, y0, 12, y0 + 11));
  if (Checked()) {
    const TColor marque = Enabled() ? CouleurCoche() : CouleurInactif();
    c.Brush.Style = TBrushStyle::bsSolid;
    c.Brush.Color = marque;
    if (!rtl) c.Pen.Color = marque;
    c.Ellipse(rtl ? Rect(R - 9, y0 + 3, R - 4, y0 + 8) : Rect(4, y0 + 3, 9, y0 + 8));
  }
}

TColor TOvCustomRadioButton::CouleurTexteInactif(bool rtl) const { return rtl ? CouleurInactif() : CouleurCadre(); }

void TOvCustomRadioButton::Resize() {
  TOvCustomCBRB::Resize();
  AjusterTaille();
}

}  // namespace ql
