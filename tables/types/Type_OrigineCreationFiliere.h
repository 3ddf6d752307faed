// Origin of a stream: the user's, or one of the forty streams of the national statistics.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationFiliere : Byte {
  OCF_Utilisateur,
  OCF_Pre_College_6eme,
  OCF_Pre_College_5eme,
  OCF_Pre_College_4eme,
  OCF_Pre_College_3eme,
  OCF_Pre_College_Autres,
  OCF_Pre_College_Segpa,
  OCF_Pre_Lycee_2ndDetermination,
  OCF_Pre_Lycee_Autres2nd,
  OCF_Pre_Lycee_1ereS,
  OCF_Pre_Lycee_1ereL,
  OCF_Pre_Lycee_1ereES,
  OCF_Pre_Lycee_1ereSTI,
  OCF_Pre_Lycee_1ereSTL,
  OCF_Pre_Lycee_1ereSMS,
  OCF_Pre_Lycee_1ereSTT,
  OCF_Pre_Lycee_Autres1ereTechno,
  OCF_Pre_Lycee_1ereAdaptation,
  OCF_Pre_Lycee_TerS,
  OCF_Pre_Lycee_TerL,
  OCF_Pre_Lycee_TerES,
  OCF_Pre_Lycee_TerSTI,
  OCF_Pre_Lycee_TerSTL,
  OCF_Pre_Lycee_TerSMS,
  OCF_Pre_Lycee_TerSTT,
  OCF_Pre_Lycee_AutresTerTechno,
  OCF_Pre_Pro_CAP1Production,
  OCF_Pre_Pro_CAP1Services,
  OCF_Pre_Pro_CAP2Production,
  OCF_Pre_Pro_CAP2Services,
  OCF_Pre_Pro_2ndProBEPProduction,
  OCF_Pre_Pro_2ndProBEPServices,
  OCF_Pre_Pro_TerProBEPProduction,
  OCF_Pre_Pro_TerProBEPServices,
  OCF_Pre_Pro_1ereProBacProduction,
  OCF_Pre_Pro_1ereProBacServices,
  OCF_Pre_Pro_TerProBacProproduction,
  OCF_Pre_Pro_TerProBacServices,
  OCF_Pre_Pro_4emeTechno,
  OCF_Pre_Pro_3emeTechno,
  OCF_Pre_Pro_AutresPro
};
QL_ENUM(TypeOrigineCreationFiliere, OCF_Utilisateur, OCF_Pre_College_6eme, OCF_Pre_College_5eme, OCF_Pre_College_4eme,
        OCF_Pre_College_3eme, OCF_Pre_College_Autres, OCF_Pre_College_Segpa, OCF_Pre_Lycee_2ndDetermination,
        OCF_Pre_Lycee_Autres2nd, OCF_Pre_Lycee_1ereS, OCF_Pre_Lycee_1ereL, OCF_Pre_Lycee_1ereES, OCF_Pre_Lycee_1ereSTI,
        OCF_Pre_Lycee_1ereSTL, OCF_Pre_Lycee_1ereSMS, OCF_Pre_Lycee_1ereSTT, OCF_Pre_Lycee_Autres1ereTechno,
        OCF_Pre_Lycee_1ereAdaptation, OCF_Pre_Lycee_TerS, OCF_Pre_Lycee_TerL, OCF_Pre_Lycee_TerES, OCF_Pre_Lycee_TerSTI,
        OCF_Pre_Lycee_TerSTL, OCF_Pre_Lycee_TerSMS, OCF_Pre_Lycee_TerSTT, OCF_Pre_Lycee_AutresTerTechno,
        OCF_Pre_Pro_CAP1Production, OCF_Pre_Pro_CAP1Services, OCF_Pre_Pro_CAP2Production, OCF_Pre_Pro_CAP2Services,
        OCF_Pre_Pro_2ndProBEPProduction, OCF_Pre_Pro_2ndProBEPServices, OCF_Pre_Pro_TerProBEPProduction,
        OCF_Pre_Pro_TerProBEPServices, OCF_Pre_Pro_1ereProBacProduction, OCF_Pre_Pro_1ereProBacServices,
        OCF_Pre_Pro_TerProBacProproduction, OCF_Pre_Pro_TerProBacServices, OCF_Pre_Pro_4emeTechno,
        OCF_Pre_Pro_3emeTechno, OCF_Pre_Pro_AutresPro)

}  // namespace ql
