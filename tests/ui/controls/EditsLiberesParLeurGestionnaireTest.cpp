// The controls' edits freed by one of their own handlers: nothing of the edit is touched after
// (real key and focus events; the guards show the edit gone, the counters what ran).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "ui/controls/OvEditEntier.h"
#include "ui/controls/OvEditHeure.h"
#include "ui/controls/OvEditReel.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"

namespace ql {
namespace EditsLiberesParLeurGestionnaireTest {

void Taper(QWidget* w, int touche, const QString& texte) {
  QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &e);
}

// A typed digit freed by the key filter of each kind of number and time edit (their own filter
// reads the text after the handler's).
template <typename TEdit>
void LibereParOnKeyPress() {
  int appels = 0;
  auto* e = new TEdit(nullptr);
  QPointer<QWidget> garde(e->Widget());
  e->OnKeyPress = [&appels](TObject* s, Char&) {
    ++appels;
    TObject::Free(s);
  };
  Taper(garde, Qt::Key_1, QStringLiteral("1"));
  EXPECT_TRUE(garde.isNull());
  EXPECT_EQ(appels, 1);
}

TEST(EditsLiberesParLeurGestionnaire, EditsNombreEtHeureLiberesParOnKeyPress) {
  LibereParOnKeyPress<TOvEditEntier>();
  LibereParOnKeyPress<TOvEditReel>();
  LibereParOnKeyPress<TOvEditHeure>();
}

TEST(EditsLiberesParLeurGestionnaire, EditNumeriqueLibereParOnAutoCorrectionMinMax) {
  int appels = 0;
  auto* e = Construire<TOvbsSkinNumericEdit>(nullptr);
  e->MinValue = 1;
  e->MaxValue = 10;
  e->SetText(u"50");
  QPointer<QWidget> garde(e->Widget());
  e->OnAutoCorrectionMinMax = [&appels](TObject* s) {
    ++appels;
    TObject::Free(s);
  };
  QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(garde, &sortie);
  EXPECT_TRUE(garde.isNull());
  EXPECT_EQ(appels, 1);
}

}  // namespace EditsLiberesParLeurGestionnaireTest
}  // namespace ql
