#include "ui/vcl/ControlesPeints.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "ui/vcl/Actions.h"

namespace ql {

namespace ControlesPeints {

TMouseButton Bouton(Qt::MouseButton b) {
  return b == Qt::RightButton ? TMouseButton::mbRight
         : b == Qt::MiddleButton ? TMouseButton::mbMiddle
                                 : TMouseButton::mbLeft;
}

// The widget of a painted control: every event goes to the control.
class TWidgetPeint : public QWidget {
 public:
  TCustomControl* Controle = nullptr;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!Controle) return;
    QPainter p(this);
    Controle->RecevoirPeinture(&p);
  }
  // Qt goes on with the widget after a resize, show or hide: a handler freeing the control there
  // leaves the widget to the loop.
  void resizeEvent(QResizeEvent*) override {
    if (TCustomControl* c = Controle) TControle::AppelDansOperationDuWidget(this, [c] { c->Resize(); });
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (Controle) Controle->MouseDown(Bouton(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
  }
  // A handler may free the control, and this widget with it: nothing of either is touched then.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (!Controle) return;
    const QPointer<QWidget> garde(this);
    Controle->MouseDown(Bouton(e->button()), e->position().toPoint().x(), e->position().toPoint().y());
    if (garde && Controle && e->button() == Qt::LeftButton) Controle->DblClick();
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    if (Controle) Controle->MouseMove(e->position().toPoint().x(), e->position().toPoint().y());
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!Controle) return;
    const QPoint p = e->position().toPoint();
    TCustomControl* c = Controle;
    const QPointer<QWidget> garde(this);
    c->MouseUp(Bouton(e->button()), p.x(), p.y());
    if (garde && Controle && e->button() == Qt::LeftButton && rect().contains(p)) c->Click();
  }
  void enterEvent(QEnterEvent*) override {
    if (Controle) Controle->MouseEnter();
  }
  void leaveEvent(QEvent*) override {
    if (Controle) Controle->MouseLeave();
  }
  void showEvent(QShowEvent*) override {
    if (TCustomControl* c = Controle) TControle::AppelDansOperationDuWidget(this, [c] { c->ShowingChanged(); });
  }
  void hideEvent(QHideEvent*) override {
    if (TCustomControl* c = Controle) TControle::AppelDansOperationDuWidget(this, [c] { c->ShowingChanged(); });
  }
};

}  // namespace ControlesPeints

TCustomControl::TCustomControl(TComposant* AOwner)
    : TControle(AOwner, std::make_unique<ControlesPeints::TWidgetPeint>()) {
  static_cast<ControlesPeints::TWidgetPeint*>(Widget())->Controle = this;
}

TCustomControl::~TCustomControl() {
  if (auto* w = dynamic_cast<ControlesPeints::TWidgetPeint*>(Widget())) w->Controle = nullptr;
}

void TCustomControl::RecevoirPeinture(QPainter* APainter) {
  FCanvas.DefinirPainter(APainter);
  FCanvas.Font = Font();
  try {
    Paint();
  } catch (...) {
    FCanvas.DefinirPainter(nullptr);
    throw;
  }
  FCanvas.DefinirPainter(nullptr);
}

void TCustomControl::PeindreFondEtTitre(TColor ACouleur) {
  TCanvas& c = FCanvas;
  c.Brush.Style = TBrushStyle::bsSolid;
  c.Brush.Color = ACouleur;
  c.FillRect(ClientRect());
  if (Caption.empty()) return;
  TRect r = ClientRect();
  c.Brush.Style = TBrushStyle::bsClear;
  c.DrawText(Caption, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  c.Brush.Style = TBrushStyle::bsSolid;
}

void TCustomControl::Cadre3D(TRect& ARect, TColor AHaut, TColor ABas, Integer ALargeur) {
  TCanvas& c = FCanvas;
  c.Pen.Width = 1;
  c.Pen.Style = TPenStyle::psSolid;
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

void TCustomControl::Biseau(TRect& ARect, TBevelCut ACoupe, TColor AClair, TColor AOmbre, Integer ALargeur) {
  if (ACoupe == TBevelCut::bvNone) return;
  const bool releve = ACoupe == TBevelCut::bvRaised;
  Cadre3D(ARect, releve ? AClair : AOmbre, releve ? AOmbre : AClair, ALargeur);
}

void TCustomControl::Click() {
  // A handler of the control's own comes before its action.
  if (OnClick)
    OnClick(this);
  else if (!Designing && ActionLink())
    ActionLink()->Execute(this);
}

void TCustomControl::SetTexteAction(StringView ATexte) {
  Caption = String(ATexte);
  Invalidate();
}

void TCustomControl::SetEnabled(bool AValeur) {
  const bool avant = Enabled();
  TControle::SetEnabled(AValeur);
  if (avant != AValeur) EnabledChanged();
}

}  // namespace ql
