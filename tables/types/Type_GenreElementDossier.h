// The kind of school-life event attached to a dossier, and so the table its element designates.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreElementDossier : Byte {
  GE_Absence,
  GE_Retard,
  GE_Dispense,
  GE_Punition,
  GE_Sanction,
  GE_Communication
};
QL_ENUM(TypeGenreElementDossier, GE_Absence, GE_Retard, GE_Dispense, GE_Punition, GE_Sanction, GE_Communication)

}  // namespace ql
