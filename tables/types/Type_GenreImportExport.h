// What was taken back from (import) or put in (export) a teacher's grade file.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreImportExport : Byte { ImportBaseProfesseur, ExportBaseProfesseur };
QL_ENUM(TypeGenreImportExport, ImportBaseProfesseur, ExportBaseProfesseur)

}  // namespace ql
