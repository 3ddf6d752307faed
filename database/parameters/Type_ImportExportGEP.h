// Versions of the national management-data import.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeVersionImportGEP : Byte { GEP5, GEP6, GEP7, GEP8, GEP8NGM, GEP9, PROSEC, GEP13 };
QL_ENUM(TypeVersionImportGEP, GEP5, GEP6, GEP7, GEP8, GEP8NGM, GEP9, PROSEC, GEP13)

namespace Type_ImportExportGEP {
// GEP13 or PROSEC, by the installation's default (OptionsKelvra).
TypeVersionImportGEP VersionImportGEPParDefaut();
}  // namespace Type_ImportExportGEP

}  // namespace ql
