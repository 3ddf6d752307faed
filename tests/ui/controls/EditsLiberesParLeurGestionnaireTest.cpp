// The controls' edits (and the other controls) freed by one of their own handlers: nothing of the
// control is touched after (real key, mouse and focus events; the guards show the control gone,
// the counters what ran).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QWidget>

#include "../LaisseALaBoucle.h"
#include "platform/rtl/SysUtils.h"
#include "ui/controls/OvEditEntier.h"
#include "ui/controls/OvEditHeure.h"
#include "ui/controls/OvEditReel.h"
#include "ui/controls/OvGroupBox.h"
#include "ui/controls/OvSkinPanel.h"
#include "ui/controls/OvbsCalendar.h"
#include "ui/controls/OvbsSkinBoxCtrls.h"
#include "ui/controls/OvbsSkinCtrls.h"
#include "ui/controls/vclpanel.h"

namespace ql {
namespace EditsLiberesParLeurGestionnaireTest {

using essais::LaisseALaBoucle;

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

// A handler that counts its calls and frees its control.
struct TLiberer {
  int* Appels;
  void operator()(TObject* s) const {
    ++*Appels;
    TObject::Free(s);
  }
};

TEST(EditsLiberesParLeurGestionnaire, BoiteAListeLibereeParOnChange) {
  // Chosen by the keyboard (Qt's own activation) and by the program.
  for (const bool clavier : {true, false}) {
    auto* b = Construire<TOvbsSkinComboBox>(nullptr);
    b->AjouterItem(u"un");
    b->AjouterItem(u"deux");
    b->SetItemIndexSansEvenement(0);
    int changes = 0, clics = 0;
    b->OnChange = TLiberer{&changes};
    b->OnClick = [&clics](TObject*) { ++clics; };
    QPointer<QWidget> garde(b->Widget());
    if (clavier)
      Taper(garde, Qt::Key_Down, {});
    else
      b->SetItemIndex(1);
    EXPECT_EQ(changes, 1) << clavier;
    EXPECT_EQ(clics, 0) << clavier;  // the freed box's OnClick does not follow
    if (clavier)
      LaisseALaBoucle(garde);
    else
      EXPECT_TRUE(garde.isNull());
  }
}

TEST(EditsLiberesParLeurGestionnaire, EditionsAFlechesLibereesParOnChange) {
  int appels = 0;
  auto* s = Construire<TOvbsSkinSpinEdit>(nullptr);
  s->SetMaxValue(10);
  s->OnChange = TLiberer{&appels};
  QPointer<QWidget> garde(s->Widget());
  Taper(garde, Qt::Key_Up, {});
  EXPECT_EQ(appels, 1);
  LaisseALaBoucle(garde);

  auto* h = Construire<TOvbsSkinUpDown>(nullptr);
  h->OnChange = TLiberer{&appels};
  garde = h->Widget();
  Taper(garde, Qt::Key_Up, {});
  EXPECT_EQ(appels, 2);
  LaisseALaBoucle(garde);
}

TEST(EditsLiberesParLeurGestionnaire, BarreDeDefilementLibereeParSesGestionnaires) {
  int appels = 0;
  auto* b = Construire<TOvbsSkinScrollBar>(nullptr);
  b->SetRange(0, 100, 10, 0);
  b->OnUpButtonClick = TLiberer{&appels};
  QPointer<QWidget> garde(b->Widget());
  // A press on the forward arrow.
  const QPointF fleche(b->Width() - 3, b->Height() / 2);
  QMouseEvent surFleche(QEvent::MouseButtonPress, fleche, fleche, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(garde, &surFleche);
  EXPECT_EQ(appels, 1);
  LaisseALaBoucle(garde);

  b = Construire<TOvbsSkinScrollBar>(nullptr);
  b->OnMouseDown = TLiberer{&appels};
  garde = b->Widget();
  QMouseEvent appui(QEvent::MouseButtonPress, QPointF(50, 5), QPointF(50, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(garde, &appui);
  EXPECT_EQ(appels, 2);
  LaisseALaBoucle(garde);
}

TEST(EditsLiberesParLeurGestionnaire, CalendrierLibereParOnChange) {
  // A day clicked (the number event must not follow), a month chosen in the list, a year on the
  // spin edit (the click must not follow).
  for (int voie = 0; voie < 3; ++voie) {
    auto* c = Construire<TOvbsSkinMonthCalendar>(nullptr);
    c->SetDate(EncodeDate(2024, 3, 18));
    int changes = 0, suites = 0;
    c->OnChange = TLiberer{&changes};
    c->OnNumberClick = [&suites](TObject*) { ++suites; };
    c->OnClick = [&suites](TObject*) { ++suites; };
    QPointer<QWidget> garde(c->Widget());
    if (voie == 0) {
      const TRect jeudi = OvbsCalendar::RectCellule(c->GeometrieCourante(), 3, 3);  // 21 March 2024
      const QPointF p(jeudi.Left + 5, jeudi.Top + 5);
      for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, p, p, Qt::LeftButton, t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(garde, &e);
      }
      EXPECT_TRUE(garde.isNull());
    } else {
      Taper(voie == 1 ? c->ListeMois()->Widget() : c->SpinAnnee()->Widget(), Qt::Key_Down, {});
      // Freed from inside the list's or spin edit's own change: the calendar's widget goes with
      // the loop.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_TRUE(garde.isNull()) << voie;
    }
    EXPECT_EQ(changes, 1) << voie;
    EXPECT_EQ(suites, 0) << voie;
  }
}

TEST(EditsLiberesParLeurGestionnaire, BoiteDeGroupeLibereeParSonActivation) {
  int appels = 0;
  auto* g = Construire<TOvGroupBox>(nullptr);
  g->SetEnabled(false);
  g->SetSurActivation(TLiberer{&appels});
  QPointer<QWidget> garde(g->Widget());
  g->SetEnabled(true);
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(garde.isNull());
}

// A panel freed by its pre-resize handler (the post-resize one must not follow) or by its showing
// handler: Qt goes on with the widget, which goes from the loop.
template <typename TPanneau>
void PanneauLibereParSonRetaillage() {
  int appels = 0, apres = 0;
  auto* p = Construire<TPanneau>(nullptr);
  p->OnPreResize = TLiberer{&appels};
  p->OnPostResize = [&apres](TObject*) { ++apres; };
  QPointer<QWidget> garde(p->Widget());
  QResizeEvent e(QSize(80, 30), QSize(40, 20));
  QApplication::sendEvent(garde, &e);
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(apres, 0);
  LaisseALaBoucle(garde);
}

TEST(EditsLiberesParLeurGestionnaire, PanneauxLiberesParLeurRetaillageOuLeurAffichage) {
  PanneauLibereParSonRetaillage<TOvSkinPanel>();
  PanneauLibereParSonRetaillage<TTymPanel>();

  int appels = 0;
  auto* p = Construire<TOvSkinPanel>(nullptr);
  p->OnShowingChanged = TLiberer{&appels};
  QPointer<QWidget> garde(p->Widget());
  garde->show();
  EXPECT_EQ(appels, 1);
  EXPECT_FALSE(garde->isVisible());
  LaisseALaBoucle(garde);
}

}  // namespace EditsLiberesParLeurGestionnaireTest
}  // namespace ql
