// Origin of a meta-subject: the user's, or one of the thirty predefined headings.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationMetaMatiere : Byte {
  OCMM_Utilisateur,
  OCMM_Pre_Francais,
  OCMM_Pre_Mathematiques,
  OCMM_Pre_LV1,
  OCMM_Pre_SVT,
  OCMM_Pre_PhysiqueChimie,
  OCMM_Pre_EPS,
  OCMM_Pre_ArtsPlastiques,
  OCMM_Pre_EducationMusicale,
  OCMM_Pre_Technologie,
  OCMM_Pre_LV2,
  OCMM_Pre_Latin,
  OCMM_Pre_Grec,
  OCMM_Pre_LangueRegionale,
  OCMM_Pre_HistoireGeographie,
  OCMM_Pre_EducationCivique,
  OCMM_Pre_SciencesPhysiques,
  OCMM_Pre_VieSocialeEtPprofessionnelle,
  OCMM_Pre_EducationArtistique,
  OCMM_Pre_HistGeoEdCivique,
  OCMM_Pre_EconomieFamillialeEtSociale,
  OCMM_Pre_EducationSocioCulturelle,
  OCMM_Pre_SciencesBiologiques,
  OCMM_Pre_SectTechnAgricTert,
  OCMM_Pre_DecouvProfession6H,
  OCMM_Pre_DecouvProfession3H,
  OCMM_Pre_VieScolaire,
  OCMM_Pre_B2I,
  OCMM_Pre_NiveauA2EnLangueEtrangere,
  OCMM_Pre_NiveauA2EnLangueRegionale,
  OCMM_Pre_HistoireDesArts
};
QL_ENUM(TypeOrigineCreationMetaMatiere, OCMM_Utilisateur, OCMM_Pre_Francais, OCMM_Pre_Mathematiques, OCMM_Pre_LV1,
        OCMM_Pre_SVT, OCMM_Pre_PhysiqueChimie, OCMM_Pre_EPS, OCMM_Pre_ArtsPlastiques, OCMM_Pre_EducationMusicale,
        OCMM_Pre_Technologie, OCMM_Pre_LV2, OCMM_Pre_Latin, OCMM_Pre_Grec, OCMM_Pre_LangueRegionale,
        OCMM_Pre_HistoireGeographie, OCMM_Pre_EducationCivique, OCMM_Pre_SciencesPhysiques,
        OCMM_Pre_VieSocialeEtPprofessionnelle, OCMM_Pre_EducationArtistique, OCMM_Pre_HistGeoEdCivique,
        OCMM_Pre_EconomieFamillialeEtSociale, OCMM_Pre_EducationSocioCulturelle, OCMM_Pre_SciencesBiologiques,
        OCMM_Pre_SectTechnAgricTert, OCMM_Pre_DecouvProfession6H, OCMM_Pre_DecouvProfession3H, OCMM_Pre_VieScolaire,
        OCMM_Pre_B2I, OCMM_Pre_NiveauA2EnLangueEtrangere, OCMM_Pre_NiveauA2EnLangueRegionale, OCMM_Pre_HistoireDesArts)

}  // namespace ql
