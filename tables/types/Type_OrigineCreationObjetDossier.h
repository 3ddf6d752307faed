// Origin of a dossier object: the user's, the one predefined object (internship letter), or
// one of the example objects of a new base.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationObjetDossier : Byte {
  OCOD_Utilisateur,
  OCOD_Pre_Stage_EnvoieCourrier,
  OCOD_Expl_Stage_EnvoiFax,
  OCOD_Expl_Stage_VisiteEntreprise,
  OCOD_Expl_Stage_AppelTel,
  OCOD_Expl_Stage_Autres,
  OCOD_Expl_Social_AccidentParent,
  OCOD_Expl_Social_DecesFratrie,
  OCOD_Expl_Social_DecesPArent,
  OCOD_Expl_Social_Demenagement,
  OCOD_Expl_Social_Divorce,
  OCOD_Expl_Social_MaladieParent,
  OCOD_Expl_Sante_Accident,
  OCOD_Expl_Sante_Maladie,
  OCOD_Expl_Sante_Hospitalisation,
  OCOD_Expl_Comportement_ViolencePhysique,
  OCOD_Expl_Comportement_Insulte,
  OCOD_Expl_Comportement_Degradation,
  OCOD_Expl_Comportement_Incivisme,
  OCOD_Expl_Comportement_Dissipation
};
QL_ENUM(TypeOrigineCreationObjetDossier, OCOD_Utilisateur, OCOD_Pre_Stage_EnvoieCourrier, OCOD_Expl_Stage_EnvoiFax,
        OCOD_Expl_Stage_VisiteEntreprise, OCOD_Expl_Stage_AppelTel, OCOD_Expl_Stage_Autres,
        OCOD_Expl_Social_AccidentParent, OCOD_Expl_Social_DecesFratrie, OCOD_Expl_Social_DecesPArent,
        OCOD_Expl_Social_Demenagement, OCOD_Expl_Social_Divorce, OCOD_Expl_Social_MaladieParent,
        OCOD_Expl_Sante_Accident, OCOD_Expl_Sante_Maladie, OCOD_Expl_Sante_Hospitalisation,
        OCOD_Expl_Comportement_ViolencePhysique, OCOD_Expl_Comportement_Insulte, OCOD_Expl_Comportement_Degradation,
        OCOD_Expl_Comportement_Incivisme, OCOD_Expl_Comportement_Dissipation)

}  // namespace ql
