// Origin of a lateness motive: the user's, or one of the example motives of a new base.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationMotifRetard : Byte {
  OCMR_Utilisateur,
  OCMR_Expl_ConvocationAdministrative,
  OCMR_Expl_Divers,
  OCMR_Expl_ProblemeDeReveil,
  OCMR_Expl_ProblemeDeTransport,
  OCMR_Expl_RaisonFamilliale,
  OCMR_Expl_RDVAssistanteSociale,
  OCMR_Expl_RDVCOP,
  OCMR_Expl_RDVMedecinScolaire,
  OCMR_Expl_RDVMedicalExterieur,
  OCMR_Expl_ReunionAutre,
  OCMR_Expl_ReunionDelegues,
  OCMR_Expl_ReunionFSE,
  OCMR_Expl_SansExcuses
};
QL_ENUM(TypeOrigineCreationMotifRetard, OCMR_Utilisateur, OCMR_Expl_ConvocationAdministrative, OCMR_Expl_Divers,
        OCMR_Expl_ProblemeDeReveil, OCMR_Expl_ProblemeDeTransport, OCMR_Expl_RaisonFamilliale,
        OCMR_Expl_RDVAssistanteSociale, OCMR_Expl_RDVCOP, OCMR_Expl_RDVMedecinScolaire, OCMR_Expl_RDVMedicalExterieur,
        OCMR_Expl_ReunionAutre, OCMR_Expl_ReunionDelegues, OCMR_Expl_ReunionFSE, OCMR_Expl_SansExcuses)

}  // namespace ql
