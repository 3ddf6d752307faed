// The automatic save: one process-wide timer and two settings (on or off, the interval number
// n for an interval of (n + 1) x 5 minutes); each tick writes the backup copy of base 0 while
// the automatic save is on. The class is never instantiated.
#pragma once

#include <functional>

#include "platform/rtl/Object.h"

namespace ql {

class TMinuterie;

class TGestionSauvegardeAuto {
 public:
  TGestionSauvegardeAuto() = delete;

  // Made at the first call: enabled, 1,800,000 ms, its tick bound to Tick. The callers set
  // the interval they want afterwards.
  static TMinuterie& GetTimer();
  // On, interval number 2: the timer enabled at 900,000 ms.
  static void InitialiserSauvegardeAutomatique();
  // The timer enabled as the flag says, its interval from the interval number (after the user
  // preferences are read, and from the settings page).
  static void AppliquerReglages();
  static Cardinal IntervalleDepuisNumero(Word ANumero);

  static bool SauvegardeAutomatiqueActive();
  static void SetSauvegardeAutomatiqueActive(bool AValeur);
  static Word NumeroDelaiSauvegarde();
  // Numbers above the last one offered (11, one hour) are taken as 11.
  static void SetNumeroDelaiSauvegarde(Word ANumero);

  // The tick: nothing while the flag is off, while base 0 is not loaded or is being read,
  // written, created, converted or copied, while an entry is in progress, or while an earlier
  // tick has not finished; otherwise the backup of base 0, refusing a removable drive and
  // showing its error messages.
  static void Tick();
};

namespace VerSauvegardeAutomatique {
// The last interval number the settings page offers.
inline constexpr Word NumeroDelaiMaximal = 11;
inline constexpr Cardinal IntervalleCreation = 1800000;

// Whether the current display has an entry in progress. Default: none.
void DefinirSaisieEnCours(std::function<bool()> ASaisieEnCours);
// The backup write itself, for tests. Default: the base-file manager's backup of base 0.
void DefinirEcritureSauvegarde(std::function<void()> AEcriture);
// Start-up unit: Finaliser frees the timer.
void Initialiser();
void Finaliser();
}  // namespace VerSauvegardeAutomatique

}  // namespace ql
