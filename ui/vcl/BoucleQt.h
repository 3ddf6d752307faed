// The real event loop under the program: the event-loop seam (platform/rtl/BoucleEvenements.h)
// over Qt's timers and event dispatcher, queued calls and deferred frees.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/rtl/BoucleEvenements.h"

class QTimer;
class QObject;

namespace ql {

class TObject;

// Timers are QTimers; the process-wide idle handlers run whenever the dispatcher is about to
// block for events (re-entrancy guarded: a handler that spins the loop does not re-enter them).
class TBoucleEvenementsQt : public TBoucleEvenements {
 public:
  // Needs a QCoreApplication; hooks the idle handlers to its dispatcher until destroyed.
  TBoucleEvenementsQt();
  ~TBoucleEvenementsQt() override;

  TDateTime Maintenant() override;
  TIdentifiantBoucle InstallerMinuterie(Cardinal intervalleMs, TActionBoucle action) override;
  void RetirerMinuterie(TIdentifiantBoucle identifiant) override;

  // How many times the idle handlers ran (for the application's own checks and tests).
  Int64 NombreInactivites() const { return FNombreInactivites; }

 private:
  void SurInactivite();
  std::map<TIdentifiantBoucle, std::unique_ptr<QTimer>> FMinuteries;
  std::unique_ptr<QObject> FContexte;
  bool FDansInactivite = false;
  Int64 FNombreInactivites = 0;
};

namespace BoucleQt {

// Runs the action later, from the event loop (a posted private message of the class library).
// The action is dropped when `garde` (a QObject) is destroyed first.
void AppelDiffere(std::function<void()> action, QObject* garde = nullptr);
// Frees the object from the event loop, once the current event has been handled.
void LibererPlusTard(TObject* objet);
// Lets the loop handle the pending events once.
void TraiterMessagesEnAttente();

}  // namespace BoucleQt
}  // namespace ql
