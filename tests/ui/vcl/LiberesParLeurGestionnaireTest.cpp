// Controls freed by one of their own handlers: the class layer touches neither the control nor
// its widget afterwards (real mouse and key events, no sanitizer needed: the counters show a
// call that reached a freed control, and the guards show it is gone).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "../LaisseALaBoucle.h"
#include "ui/vcl/Actions.h"
#include "ui/vcl/BoucleQt.h"
#include "ui/vcl/ControlesPeints.h"
#include "ui/vcl/Edits.h"

namespace ql {
namespace {

using essais::LaisseALaBoucle;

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

void Touche(QWidget* w, int touche, const QString& texte = {}) {
  QKeyEvent e(QEvent::KeyPress, touche, Qt::NoModifier, texte);
  QApplication::sendEvent(w, &e);
}

// An edit (or memo) that counts its freeing; its key-down hook frees it on Delete when asked.
class TEditSuicidaire : public TEditLigne {
 public:
  TEditSuicidaire(TCompteurs& c, bool AMemo, bool ALibererSurSuppr = true)
      : TEditLigne(nullptr, AMemo), FCompteurs(c), FLibererSurSuppr(ALibererSurSuppr) {}
  ~TEditSuicidaire() override { ++FCompteurs.Liberes; }
  void KeyDown(Word& AKey, TShiftState) override {
    if (AKey == VK_DELETE && FLibererSurSuppr) TObject::Free(this);
  }

 private:
  TCompteurs& FCompteurs;
  bool FLibererSurSuppr;
};

TEST(LiberesParLeurGestionnaire, EditLibereParSonCrochetDeTouche) {
  for (const bool memo : {false, true}) {
    TCompteurs c;
    auto* e = new TEditSuicidaire(c, memo);
    e->SetText(u"abc");
    QPointer<QWidget> garde(e->Widget());
    Touche(garde, Qt::Key_Delete);  // the widget's own handling of Delete must not follow
    EXPECT_TRUE(garde.isNull()) << memo;
    EXPECT_EQ(c.Liberes, 1) << memo;
  }
  // Through the typing entry point too.
  TCompteurs c;
  auto* e = new TEditSuicidaire(c, false);
  e->SetText(u"abc");
  e->Touche(VK_DELETE, {});
  EXPECT_EQ(c.Liberes, 1);
}

TEST(LiberesParLeurGestionnaire, EditLibereParOnKeyPress) {
  // A typed character and Enter: the handler frees the edit without taking the key.
  for (const int touche : {int(Qt::Key_A), int(Qt::Key_Return)}) {
    int appels = 0;
    auto* e = new TEditLigne(nullptr);
    QPointer<QWidget> garde(e->Widget());
    e->OnKeyPress = [&appels](TObject* s, Char&) {
      ++appels;
      TObject::Free(s);
    };
    Touche(garde, touche, touche == Qt::Key_A ? QStringLiteral("a") : QStringLiteral("\r"));
    EXPECT_TRUE(garde.isNull());
    EXPECT_EQ(appels, 1);
  }
}

TEST(LiberesParLeurGestionnaire, EditLibereParOnChange) {
  for (const bool memo : {false, true}) {
    // Delete is the widget's own editing, "x" is typed by the edit: both change the text from
    // inside Qt, which goes on with the widget afterwards.
    for (const int touche : {int(Qt::Key_Delete), int(Qt::Key_X)}) {
      TCustomControl fenetre(nullptr);
      TCompteurs c;
      auto* e = new TEditSuicidaire(c, memo, false);
      e->SetParent(&fenetre);
      e->SetText(u"abc");
      e->SetSelection(0, 0);
      int appels = 0;
      e->OnChange = [&appels](TObject* s) {
        ++appels;
        TObject::Free(s);
      };
      QPointer<QWidget> garde(e->Widget());
      Touche(garde, touche, touche == Qt::Key_X ? QStringLiteral("x") : QString());
      EXPECT_EQ(appels, 1) << memo << touche;
      EXPECT_EQ(c.Liberes, 1) << memo << touche;
      LaisseALaBoucle(garde);
    }
  }
}

TEST(LiberesParLeurGestionnaire, FicheLibereeParOnCloseQuery) {
  auto* fiche = Construire<TFiche>(nullptr);
  int questions = 0;
  fiche->OnCloseQuery = [&questions](TFiche* f) {
    ++questions;
    TObject::Free(f);
    return true;
  };
  fiche->Show();
  QPointer<QWidget> garde(fiche->Dialogue());
  garde->close();  // as the window system's close
  EXPECT_EQ(questions, 1);
  LaisseALaBoucle(garde);
}

TEST(LiberesParLeurGestionnaire, FicheLibereeDansSaBoucleModale) {
  // A button of the modal form sets its result and frees the form: ShowModal reads nothing of the
  // freed form and answers a cancel (the form that would confirm is gone).
  auto* fiche = Construire<TFiche>(nullptr);
  auto* bouton = Construire<TCustomControl>(fiche);
  bouton->SetParent(fiche);
  bouton->SetBounds(0, 0, 40, 20);
  bouton->OnClick = [fiche](TObject*) {
    fiche->SetModalResult(TModalResult::mrOk);
    TObject::Free(fiche);
  };
  QPointer<QWidget> garde(fiche->Dialogue());
  QPointer<QWidget> widgetBouton(bouton->Widget());
  BoucleQt::AppelDiffere([widgetBouton] {
    if (!widgetBouton) return;
    Souris(widgetBouton, QEvent::MouseButtonPress);
    Souris(widgetBouton, QEvent::MouseButtonRelease);
  });
  EXPECT_EQ(fiche->ShowModal(), TModalResult::mrCancel);
  EXPECT_TRUE(garde.isNull());
  EXPECT_TRUE(widgetBouton.isNull());
}

// An action freed by its change or update handler: the action takes its change no further (its
// clients, its group, its execution).
TEST(LiberesParLeurGestionnaire, ActionLibereeParSonChangementOuSaMiseAJour) {
  TActionList liste(nullptr);
  int changes = 0, executions = 0;
  auto liberer = [&changes](TObject* s) {
    ++changes;
    TObject::Free(s);
  };
  // A caption given while a client follows the action; a check in a group; a group joined while
  // checked.
  for (int voie = 0; voie < 3; ++voie) {
    auto* a = Construire<TAction>(&liste);
    auto* autre = Construire<TAction>(&liste);
    autre->SetGroupIndex(1);
    TCustomControl client(nullptr);
    client.SetAction(a);
    if (voie == 2) a->SetChecked(true);
    if (voie == 1) a->SetGroupIndex(1);
    a->OnChange = liberer;
    if (voie == 0) a->SetCaption(u"Imprimer");
    if (voie == 1) a->SetChecked(true);
    if (voie == 2) a->SetGroupIndex(1);
    EXPECT_EQ(changes, voie + 1);
    EXPECT_EQ(client.Action(), nullptr) << voie;
    EXPECT_EQ(liste.ActionCount(), 1) << voie;
    TObject::Free(autre);
  }
  // The update before running, then the automatic check: the handler does not run.
  for (const bool parMiseAJour : {true, false}) {
    auto* a = Construire<TAction>(&liste);
    a->OnExecute = [&executions](TObject*) { ++executions; };
    a->AutoCheck = true;
    if (parMiseAJour)
      a->OnUpdate = liberer;
    else
      a->OnChange = liberer;
    EXPECT_FALSE(a->Execute());
    EXPECT_EQ(liste.ActionCount(), 0);
  }
  EXPECT_EQ(changes, 5);
  EXPECT_EQ(executions, 0);
}

}  // namespace
}  // namespace ql
