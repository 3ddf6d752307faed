// The event loop as the rest of the program sees it: its clock, periodic timers and the
// handlers run whenever the loop finds nothing else to do.
//
// The loop is replaceable. The user interface installs the real one; the headless default,
// TBoucleEvenementsManuelle, never fires anything by itself: a test moves its clock forward
// (Avancer), which fires the timers that fall due, and runs the idle handlers (Inactivite).
// Everything here is used from the user-interface thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rtl/DateTime.h"

namespace ql {

using TActionBoucle = std::function<void()>;
// Timers and idle handlers are known by an identifier unique in the process; 0 is none.
using TIdentifiantBoucle = std::uint64_t;

class TBoucleEvenements {
 public:
  TBoucleEvenements();
  TBoucleEvenements(const TBoucleEvenements&) = delete;
  TBoucleEvenements& operator=(const TBoucleEvenements&) = delete;
  virtual ~TBoucleEvenements();

  // The local date and time by which timers are due.
  virtual TDateTime Maintenant() = 0;
  // `action` runs every `intervalleMs` (at least 1) milliseconds until the timer is removed.
  virtual TIdentifiantBoucle InstallerMinuterie(Cardinal intervalleMs, TActionBoucle action) = 0;
  // Unknown identifiers are ignored, so that a timer may be removed from within its own action.
  virtual void RetirerMinuterie(TIdentifiantBoucle identifiant) = 0;

  // Whether this loop still exists: what was installed on a loop since destroyed needs no
  // removal.
  static bool EstVivante(const TBoucleEvenements* boucle);
};

// The headless loop: its clock is the system's until DefinirHeure fixes it.
class TBoucleEvenementsManuelle : public TBoucleEvenements {
 public:
  TDateTime Maintenant() override;
  TIdentifiantBoucle InstallerMinuterie(Cardinal intervalleMs, TActionBoucle action) override;
  void RetirerMinuterie(TIdentifiantBoucle identifiant) override;

  // Fixes the clock; Avancer then moves it.
  void DefinirHeure(TDateTime heure);
  // Moves time forward by `millisecondes`, firing in order of due time every timer that falls
  // due in that span (a timer as many times as its interval fits). With the clock fixed,
  // Maintenant reads each timer's due time while it fires.
  void Avancer(Int64 millisecondes);
  // Runs the idle handlers once (BoucleEvenements::ExecuterTraitementsInactifs).
  void Inactivite();

  // The installed timers' intervals, in order of installation.
  std::vector<Cardinal> Intervalles() const;
  // Milliseconds until the next timer falls due; -1 when none is installed.
  Int64 DelaiProchainDeclenchement() const;

 private:
  struct TMinuterieInstallee {
    TIdentifiantBoucle Identifiant = 0;
    Cardinal Intervalle = 1;
    Int64 Echeance = 0;  // on the loop's millisecond count
    TActionBoucle Action;
  };

  std::vector<TMinuterieInstallee> FMinuteries;
  Int64 FTempsMs = 0;
  bool FHeureFixee = false;
  TDateTime FHeureFixe;
};

// A timer of the current loop, as the class library's timer: an interval, an enabled flag and
// the action of each tick. Enabling or changing the interval of an enabled timer starts its
// countdown again. An interval of 0 never ticks.
class TMinuterie {
 public:
  explicit TMinuterie(Cardinal intervalleMs = 1000, TActionBoucle action = {});
  TMinuterie(const TMinuterie&) = delete;
  TMinuterie& operator=(const TMinuterie&) = delete;
  ~TMinuterie();

  Cardinal Intervalle() const { return FIntervalle; }
  void SetIntervalle(Cardinal intervalleMs);
  bool Active() const { return FActive; }
  void SetActive(bool active);
  void SetAction(TActionBoucle action) { FAction = std::move(action); }

 private:
  void Installer();
  void Retirer();

  Cardinal FIntervalle;
  bool FActive = false;
  TActionBoucle FAction;
  TBoucleEvenements* FBoucle = nullptr;
  TIdentifiantBoucle FIdentifiant = 0;
};

namespace BoucleEvenements {

// The installed loop, the headless default when none is.
TBoucleEvenements& Courante();
// Installs a loop (not owned; nullptr puts the headless default back) and returns the previous
// one (nullptr for the default). Timers stay on the loop they were installed on.
TBoucleEvenements* Definir(TBoucleEvenements* boucle);
// The installed loop's clock.
TDateTime Maintenant();
// A new identifier for a timer or an idle handler, never 0.
TIdentifiantBoucle NouvelIdentifiant();

// Idle handlers belong to the process, not to a loop: whatever loop is installed runs them in
// order of addition whenever it finds itself idle.
TIdentifiantBoucle AjouterTraitementInactif(TActionBoucle action);
void RetirerTraitementInactif(TIdentifiantBoucle identifiant);
// Runs every idle handler once; a handler removed by an earlier one does not run. An exception
// propagates to the loop, skipping the remaining handlers.
void ExecuterTraitementsInactifs();

}  // namespace BoucleEvenements
}  // namespace ql
