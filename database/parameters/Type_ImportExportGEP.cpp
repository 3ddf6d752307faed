#include "database/parameters/Type_ImportExportGEP.h"

#include "database/parameters/OptionsKelvra.h"

namespace ql::Type_ImportExportGEP {
TypeVersionImportGEP VersionImportGEPParDefaut() {
  return OptionsKelvra::DefautsInstallation().ImportGEP13 ? TypeVersionImportGEP::GEP13
                                                          : TypeVersionImportGEP::PROSEC;
}
}  // namespace ql::Type_ImportExportGEP
