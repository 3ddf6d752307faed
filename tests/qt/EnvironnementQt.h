// The Qt environment of the user-interface tests: the offscreen platform at 96 DPI, one
// QApplication, the real event loop installed and a scripted message-box procedure. A test that
// would wait for a person is ended by the tests' watchdog (tests/ChienDeGarde.h), which names it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/rtl/BoucleEvenements.h"
#include "platform/rtl/MessageBox.h"
#include "ui/vcl/BoucleQt.h"

namespace ql::essais {

// Message boxes answered from a script; every box shown is recorded.
struct TBoitesScriptees {
  std::deque<Integer> Reponses;
  std::vector<TMessageBoxDemande> Montrees;
  Integer Repondre(const TMessageBoxDemande& d) {
    Montrees.push_back(d);
    if (Reponses.empty()) return MessageBox::BoutonParDefaut(d.Options);
    const Integer r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  void Vider() {
    Reponses.clear();
    Montrees.clear();
  }
};

inline TBoitesScriptees& Boites() {
  static TBoitesScriptees b;
  return b;
}

class TEnvironnementQt : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_FONT_DPI", "96", 1);
    setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    static int argc = 1;
    static char nom[] = "essais";
    static char* argv[] = {nom, nullptr};
    FApplication = std::make_unique<QApplication>(argc, argv);
    QApplication::setFont(QFont("Liberation Sans", 8));
    FBoucle = std::make_unique<TBoucleEvenementsQt>();
    BoucleEvenements::Definir(FBoucle.get());
    MessageBox::DefinirProcedure([](const TMessageBoxDemande& d) { return Boites().Repondre(d); });
  }
  void TearDown() override {
    MessageBox::DefinirProcedure({});
    BoucleEvenements::Definir(nullptr);
    FBoucle.reset();
    FApplication.reset();
  }

 private:
  std::unique_ptr<QApplication> FApplication;
  std::unique_ptr<TBoucleEvenementsQt> FBoucle;
};

// Handles events until the condition holds (the watchdog bounds the wait).
// Each turn runs a real loop for 5 ms, so that it waits (and goes idle) like the program's.
template <typename F>
bool TraiterJusqua(F&& condition, int tours = 2000) {
  for (int i = 0; i < tours && !condition(); ++i) {
    QEventLoop boucle;
    QTimer::singleShot(5, &boucle, &QEventLoop::quit);
    boucle.exec();
  }
  return condition();
}

}  // namespace ql::essais
