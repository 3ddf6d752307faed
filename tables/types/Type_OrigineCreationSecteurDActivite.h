// The origin of a sector of activity: the user's, or one of the five teaching sectors.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationSecteurDActivite : Byte {
  OCSDA_Utilisateur,
  OCSDA_Expl_EnsAgricole,
  OCSDA_Expl_EnsGeneral,
  OCSDA_Expl_EnsTechHotelier,
  OCSDA_Expl_EnsTechIndustriel,
  OCSDA_Expl_EnsTechTertiaire
};
QL_ENUM(TypeOrigineCreationSecteurDActivite, OCSDA_Utilisateur, OCSDA_Expl_EnsAgricole, OCSDA_Expl_EnsGeneral,
        OCSDA_Expl_EnsTechHotelier, OCSDA_Expl_EnsTechIndustriel, OCSDA_Expl_EnsTechTertiaire)

}  // namespace ql
