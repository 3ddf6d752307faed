// Origin of a pupil-absence motive: the user's, or one of the example motives of a new base.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationMotifAbsenceEleve : Byte {
  OCMAE_Utilisateur,
  OCMAE_Expl_Infirmerie,
  OCMAE_Expl_MaladieAvecCertificat,
  OCMAE_Expl_MaladieSansCertificat,
  OCMAE_Expl_RDVMedicalExterieur,
  OCMAE_Expl_VisiteMedicale,
  OCMAE_Expl_ConvocationAdministrative,
  OCMAE_Expl_Divers,
  OCMAE_Expl_ExclusionTemporaire,
  OCMAE_Expl_ProblemeDeTransport,
  OCMAE_Expl_RaisonFamilliale,
  OCMAE_Expl_RDVAssistanteSociale,
  OCMAE_Expl_RDVCOP,
  OCMAE_Expl_ReunionAutre,
  OCMAE_Expl_ReunionDelegues,
  OCMAE_Expl_ReunionFSE,
  OCMAE_Expl_SansExcuses,
  OCMAE_Expl_SortieScolaire,
  OCMAE_Expl_StageEntreprise
};
QL_ENUM(TypeOrigineCreationMotifAbsenceEleve, OCMAE_Utilisateur, OCMAE_Expl_Infirmerie,
        OCMAE_Expl_MaladieAvecCertificat, OCMAE_Expl_MaladieSansCertificat, OCMAE_Expl_RDVMedicalExterieur,
        OCMAE_Expl_VisiteMedicale, OCMAE_Expl_ConvocationAdministrative, OCMAE_Expl_Divers,
        OCMAE_Expl_ExclusionTemporaire, OCMAE_Expl_ProblemeDeTransport, OCMAE_Expl_RaisonFamilliale,
        OCMAE_Expl_RDVAssistanteSociale, OCMAE_Expl_RDVCOP, OCMAE_Expl_ReunionAutre, OCMAE_Expl_ReunionDelegues,
        OCMAE_Expl_ReunionFSE, OCMAE_Expl_SansExcuses, OCMAE_Expl_SortieScolaire, OCMAE_Expl_StageEntreprise)

}  // namespace ql
