// Which system an authentication identity logs into.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreAuthentifiant : Byte {
  GAut_Kelvra,    // the product's own accounts
  GAut_ENT,       // the school's digital workspace
  GAut_CAS,       // CAS single sign-on
  GAut_Quillary,  // this program
};
QL_ENUM(TypeGenreAuthentifiant, GAut_Kelvra, GAut_ENT, GAut_CAS, GAut_Quillary)

}  // namespace ql
