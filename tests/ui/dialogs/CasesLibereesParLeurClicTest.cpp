// Check boxes and radio buttons freed by their OnClick: clicked with the mouse or the keyboard,
// nothing of them is touched afterwards (the guards show them gone).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "ui/dialogs/OvCheckBox.h"
#include "ui/dialogs/OvRadioButton.h"

namespace ql {
namespace CasesLibereesParLeurClicTest {

void Cliquer(QWidget* w) {
  for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(t, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                  t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
}

template <typename TCase>
void LibereeParSonClic(bool AClavier) {
  TControle parent(nullptr);
  parent.Widget()->resize(200, 100);
  auto* c = Construire<TCase>(nullptr);
  c->SetParent(&parent);
  int appels = 0;
  c->OnClick = [&appels](TObject* s) {
    ++appels;
    TObject::Free(s);
  };
  QPointer<QWidget> garde(c->Widget());
  if (AClavier) {
    parent.Widget()->show();
    QApplication::setActiveWindow(parent.Widget());
    garde->setFocus();
    ASSERT_TRUE(garde->hasFocus());
    QKeyEvent espace(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(garde, &espace);
    // Freed from the widget's own event: the widget goes from the loop.
    ASSERT_FALSE(garde.isNull());
    EXPECT_EQ(TControle::DeWidget(garde), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  } else {
    Cliquer(garde);
  }
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(garde.isNull());
  parent.Widget()->hide();
}

TEST(CasesLibereesParLeurClic, CaseACocherEtBoutonRadio) {
  // The check box takes Space; the radio button takes no key.
  for (const bool clavier : {false, true}) LibereeParSonClic<TOvCheckBox>(clavier);
  LibereeParSonClic<TOvRadioButton>(false);
}

}  // namespace CasesLibereesParLeurClicTest
}  // namespace ql
