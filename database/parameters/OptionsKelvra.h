// The program-wide developer options (all off at start-up; the developer-options editor may
// change them while the program runs), and the installation's defaults that parameter sets take
// when a base is emptied.
#pragma once

#include "platform/rtl/Types.h"

namespace ql {

struct TypeOptionsKelvra {
  bool debug = false;
  // Any value but 0 is on.
  Word sauvegardeserveur = 0;
  bool EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = false;
};

// Defaults of the installation rather than of a base.
struct TypeDefautsInstallation {
  // Given to GestionFilieres (configuration) and DemiJourneeBruteBulletin (absences) by a reset.
  // Off: a new base manages no streams and counts half-days as computed; the school turns either
  // on in its settings.
  bool GestionFilieresEtDemiJourneeBrute = false;
  // Chooses GEP13 (the current national import) over PROSEC as the default import version.
  bool ImportGEP13 = true;
};

namespace OptionsKelvra {
TypeOptionsKelvra& Options();
TypeDefautsInstallation& DefautsInstallation();
}  // namespace OptionsKelvra

}  // namespace ql
