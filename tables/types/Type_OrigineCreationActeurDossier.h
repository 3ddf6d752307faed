// Origin of a dossier actor: the user's, or one of the example actors of a new base.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationActeurDossier : Byte {
  OCAD_Utilisateur,
  OCAD_Expl_LEleve,
  OCAD_Expl_UnProfesseur,
  OCAD_Expl_UnAutreEleve
};
QL_ENUM(TypeOrigineCreationActeurDossier, OCAD_Utilisateur, OCAD_Expl_LEleve, OCAD_Expl_UnProfesseur,
        OCAD_Expl_UnAutreEleve)

}  // namespace ql
