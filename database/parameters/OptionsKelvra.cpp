#include "database/parameters/OptionsKelvra.h"

namespace ql::OptionsKelvra {
TypeOptionsKelvra& Options() {
  static TypeOptionsKelvra options;
  return options;
}
TypeDefautsInstallation& DefautsInstallation() {
  static TypeDefautsInstallation defauts;
  return defauts;
}
}  // namespace ql::OptionsKelvra
