#include "database/Type_ImportExportGEP.h"

#include "database/OptionsKelvra.h"

namespace ql::Type_ImportExportGEP {
TypeVersionImportGEP VersionImportGEPParDefaut() {
  return OptionsKelvra::DefautsInstallation().ImportGEP13 ? TypeVersionImportGEP::GEP13
                                                          : TypeVersionImportGEP::PROSEC;
}
}  // namespace ql::Type_ImportExportGEP
