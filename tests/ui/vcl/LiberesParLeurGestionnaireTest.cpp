// Controls freed by one of their own handlers: the class layer touches neither the control nor
// its widget afterwards (real mouse and key events, no sanitizer needed: the counters show a
// call that reached a freed control, and the guards show it is gone).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Edits.h"

namespace ql {
namespace {

// What reached the test controls after they were freed.
struct TCompteurs {
  int Liberes = 0;
  int AppelsApres = 0;
};

// A painted control that frees itself from MouseUp or MouseDown.
class TPeintSuicidaire : public TCustomControl {
 public:
  TPeintSuicidaire(TCompteurs& c, bool AAuRelachement) : TCustomControl(nullptr), FCompteurs(c), FAuRelachement(AAuRelachement) {
    SetBounds(0, 0, 40, 20);
  }
  ~TPeintSuicidaire() override { ++FCompteurs.Liberes; }
  void MouseDown(TMouseButton, Integer, Integer) override {
    if (!FAuRelachement) TObject::Free(this);
  }
  void MouseUp(TMouseButton, Integer, Integer) override {
    if (FAuRelachement) TObject::Free(this);
  }
  void Click() override { ++FCompteurs.AppelsApres; }
  void DblClick() override { ++FCompteurs.AppelsApres; }

 private:
  TCompteurs& FCompteurs;
  bool FAuRelachement;
};

void Souris(QWidget* w, QEvent::Type t, Qt::MouseButton b = Qt::LeftButton) {
  QMouseEvent e(t, QPointF(5, 5), QPointF(5, 5), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

TEST(LiberesParLeurGestionnaire, ControlePeintLibereParMouseUp) {
  for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    TCompteurs c;
    auto* p = new TPeintSuicidaire(c, true);
    QPointer<QWidget> garde(p->Widget());
    Souris(garde, QEvent::MouseButtonPress, b);
    Souris(garde, QEvent::MouseButtonRelease, b);
    EXPECT_TRUE(garde.isNull());
    EXPECT_EQ(c.Liberes, 1);
    EXPECT_EQ(c.AppelsApres, 0);  // no Click on the freed control
  }
}

TEST(LiberesParLeurGestionnaire, ControlePeintLibereParLAppuiDuDoubleClic) {
  TCompteurs c;
  auto* p = new TPeintSuicidaire(c, false);
  QPointer<QWidget> garde(p->Widget());
  Souris(garde, QEvent::MouseButtonDblClick);
  EXPECT_TRUE(garde.isNull());
  EXPECT_EQ(c.Liberes, 1);
  EXPECT_EQ(c.AppelsApres, 0);  // no DblClick on the freed control
}

}  // namespace
}  // namespace ql
