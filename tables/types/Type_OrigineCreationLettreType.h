// The origin of a letter template: a user's, or one of the predefined templates.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationLettreType : Byte {
  OCLT_Utilisateur,
  OCLT_Pre_RespAbsenceEleve1erEnvoi,
  OCLT_Pre_RespAbsenceEleve1erRappel,
  OCLT_Pre_RespAbsenceEleve2emeRappel,
  OCLT_Pre_RespRetardEleve1erEnvoi,
  OCLT_Pre_RespPunitionDevoirSup,
  OCLT_Pre_RespPunitionExclusionCours,
  OCLT_Pre_RespPunitionRetenue,
  OCLT_Pre_RespPunitionTIG,
  OCLT_Pre_RespSanctionAvertissement,
  OCLT_Pre_RespSanctionBlame,
  OCLT_Pre_RespSanctionExclusionDefinitive,
  OCLT_Pre_RespSanctionExclusionTemporaire,
  OCLT_Pre_RespSanctionExclusionInternat,
  OCLT_Pre_RespSanctionExclusionDP,
  OCLT_Pre_RespCertifScoSimple,
  OCLT_Pre_RespCertifScoDouble,
  OCLT_Pre_RespDecharge,
  OCLT_Pre_RespASSR,
  OCLT_Pre_RespSiteInternet,
  OCLT_Pre_RespVisiteMedicale,
  OCLT_Pre_RespConvocationsConseils,
  OCLT_Pre_ProfMotDePasse,
  OCLT_Pre_ProfDemandeDeRemplacement,
  OCLT_Pre_ProfRemplacement,
  OCLT_Pre_ProfConvocationsConseils,
  OCLT_Pre_ProfAbsencesProf,
  OCLT_Pre_MDSAbsencesStagiaire,
  OCLT_Pre_MDSConventionStageCLG,
  OCLT_Pre_MDSConventionStageLP,
  OCLT_Pre_IPREspaceAcademie,
  OCLT_Pre_EleveConvocationConseils,
  OCLT_Pre_EleveCertifScoDouble,
  OCLT_Pre_PersonnelConvocationConseils,
  OCLT_Pre_MDSEspaceEntreprise,
  OCLT_Pre_ProfStage
};
QL_ENUM(TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_RespAbsenceEleve1erEnvoi,
        OCLT_Pre_RespAbsenceEleve1erRappel, OCLT_Pre_RespAbsenceEleve2emeRappel, OCLT_Pre_RespRetardEleve1erEnvoi,
        OCLT_Pre_RespPunitionDevoirSup, OCLT_Pre_RespPunitionExclusionCours, OCLT_Pre_RespPunitionRetenue,
        OCLT_Pre_RespPunitionTIG, OCLT_Pre_RespSanctionAvertissement, OCLT_Pre_RespSanctionBlame,
        OCLT_Pre_RespSanctionExclusionDefinitive, OCLT_Pre_RespSanctionExclusionTemporaire,
        OCLT_Pre_RespSanctionExclusionInternat, OCLT_Pre_RespSanctionExclusionDP, OCLT_Pre_RespCertifScoSimple,
        OCLT_Pre_RespCertifScoDouble, OCLT_Pre_RespDecharge, OCLT_Pre_RespASSR, OCLT_Pre_RespSiteInternet,
        OCLT_Pre_RespVisiteMedicale, OCLT_Pre_RespConvocationsConseils, OCLT_Pre_ProfMotDePasse,
        OCLT_Pre_ProfDemandeDeRemplacement, OCLT_Pre_ProfRemplacement, OCLT_Pre_ProfConvocationsConseils,
        OCLT_Pre_ProfAbsencesProf, OCLT_Pre_MDSAbsencesStagiaire, OCLT_Pre_MDSConventionStageCLG,
        OCLT_Pre_MDSConventionStageLP, OCLT_Pre_IPREspaceAcademie, OCLT_Pre_EleveConvocationConseils,
        OCLT_Pre_EleveCertifScoDouble, OCLT_Pre_PersonnelConvocationConseils, OCLT_Pre_MDSEspaceEntreprise,
        OCLT_Pre_ProfStage)

// The ordinal, 0 to 35; ERangeError "Valeur hors limites" outside the enumeration.
Integer OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AOrigine);

}  // namespace ql
