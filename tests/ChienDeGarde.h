// The tests' watchdog: each test (and the set-up and tear-down of the environments) gets its own
// time limit, re-armed when it starts; a test that overruns it is named on the error output and
// the program ends with code 3, so that a hung test never waits for a person and says which it is.
// The limit is $QL_CHIEN_DE_GARDE seconds (default 300: the slowest test took 1.5 s unsanitized at
// load average 28; the sanitizers cost up to ten times that). A real-time interval timer with a signal handler
// that only writes and exits: no thread, so death tests fork a process with one thread, and a
// forked child starts without the timer (its parent's timer still guards the wait for it).
#pragma once

#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace ql::essais::ChienDeGarde {

inline char Message[1024];
inline int LongueurMessage = 0;

inline void Aboyer(int) {
  [[maybe_unused]] const ssize_t ecrits = write(STDERR_FILENO, Message, LongueurMessage);
  _exit(3);
}

inline void Desarmer() {
  itimerval arret{};
  setitimer(ITIMER_REAL, &arret, nullptr);
}

// Arms the watchdog for `quoi` (what is running, named in the message) for `millisecondes`,
// replacing any earlier limit.
inline void Armer(const char* quoi, long millisecondes) {
  Desarmer();
  const int n = std::snprintf(Message, sizeof Message,
                              "Chien de garde : %s n'a pas fini en %ld s ; le programme est arrêté.\n",
                              quoi, (millisecondes + 999) / 1000);
  LongueurMessage = n < 0 ? 0 : n >= int(sizeof Message) ? int(sizeof Message) - 1 : n;
  struct sigaction action {};
  action.sa_handler = Aboyer;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, nullptr);
  itimerval limite{};
  limite.it_value.tv_sec = millisecondes / 1000;
  limite.it_value.tv_usec = (millisecondes % 1000) * 1000;
  setitimer(ITIMER_REAL, &limite, nullptr);
}

// The limit of one test in milliseconds: $QL_CHIEN_DE_GARDE seconds when it is a positive number.
inline long LimiteParEssai() {
  if (const char* texte = std::getenv("QL_CHIEN_DE_GARDE")) {
    char* fin = nullptr;
    const long secondes = std::strtol(texte, &fin, 10);
    if (fin != texte && *fin == '\0' && secondes > 0 && secondes < 86400) return secondes * 1000;
  }
  return 300 * 1000;
}

class TEcouteur : public ::testing::EmptyTestEventListener {
 public:
  void OnEnvironmentsSetUpStart(const ::testing::UnitTest&) override {
    Armer("la mise en place des environnements d'essai", FLimite);
  }
  void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override { Desarmer(); }
  void OnTestStart(const ::testing::TestInfo& essai) override {
    char nom[768];
    std::snprintf(nom, sizeof nom, "l'essai %s.%s", essai.test_suite_name(), essai.name());
    Armer(nom, FLimite);
  }
  // A suite's own set-up and tear-down (SetUpTestSuite, TearDownTestSuite) are guarded too.
  void OnTestSuiteStart(const ::testing::TestSuite& suite) override {
    char nom[768];
    std::snprintf(nom, sizeof nom, "la mise en place de la suite %s", suite.name());
    Armer(nom, FLimite);
  }
  void OnTestEnd(const ::testing::TestInfo& essai) override {
    char nom[768];
    std::snprintf(nom, sizeof nom, "la suite %s après l'essai %s", essai.test_suite_name(), essai.name());
    Armer(nom, FLimite);
  }
  void OnTestSuiteEnd(const ::testing::TestSuite&) override { Desarmer(); }
  void OnEnvironmentsTearDownStart(const ::testing::UnitTest&) override {
    Armer("la fin des environnements d'essai", FLimite);
  }
  void OnEnvironmentsTearDownEnd(const ::testing::UnitTest&) override { Desarmer(); }

 private:
  long FLimite = LimiteParEssai();
};

}  // namespace ql::essais::ChienDeGarde
