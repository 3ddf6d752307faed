// How a password was last set.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeModificationMotDePasse : Byte {
  TMMDP_Initialisation,
  TMMDP_RecuperationTYM,  // taken from the timetabling product
  TMMDP_Utilisateur,      // changed by the user
};
QL_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationTYM,
        TMMDP_Utilisateur)

}  // namespace ql
