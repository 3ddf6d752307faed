// The population of an account.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreConnexion : Byte {
  GConnex_PersonnelProfs,  // staff and teachers
  GConnex_Resp,            // guardians
  GConnex_Eleves,          // pupils
  GConnex_MaitresStages,   // internship supervisors
  GConnex_Academie,        // education authority
};
QL_ENUM(TypeGenreConnexion, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves,
        GConnex_MaitresStages, GConnex_Academie)

}  // namespace ql
