// The origin of an item of medical information: the user's, or one of the 23 predefined
// vaccinations (1-5), allergens (6-20) and dietary restrictions (21-23).
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeOrigineCreationInfoMedicale : Byte {
  OCIFM_Utilisateur,
  OCIFM_Pre_Vaccin_Tetanos,
  OCIFM_Pre_Vaccin_BCG,
  OCIFM_Pre_Vaccin_HepatiteB,
  OCIFM_Pre_Vaccin_ROR,
  OCIFM_Pre_Vaccin_DTPolio,
  OCIFM_Pre_Allergene_Arachide,
  OCIFM_Pre_Allergene_Oeuf,
  OCIFM_Pre_Allergene_Lait,
  OCIFM_Pre_Allergene_Soja,
  OCIFM_Pre_Allergene_Poisson,
  OCIFM_Pre_Allergene_Gluten,
  OCIFM_Pre_Allergene_FruitsCoques,
  OCIFM_Pre_Allergene_Crustaces,
  OCIFM_Pre_Allergene_Acariens,
  OCIFM_Pre_Allergene_Graminees,
  OCIFM_Pre_Allergene_Pollens,
  OCIFM_Pre_Allergene_Aspirine,
  OCIFM_Pre_Allergene_Chlore,
  OCIFM_Pre_Allergene_Peniciline,
  OCIFM_Pre_Allergene_Cortisone,
  OCIFM_Pre_Restriction_Casher,
  OCIFM_Pre_Restriction_Halal,
  OCIFM_Pre_Restriction_Vegetarien
};
QL_ENUM(TypeOrigineCreationInfoMedicale, OCIFM_Utilisateur, OCIFM_Pre_Vaccin_Tetanos, OCIFM_Pre_Vaccin_BCG,
        OCIFM_Pre_Vaccin_HepatiteB, OCIFM_Pre_Vaccin_ROR, OCIFM_Pre_Vaccin_DTPolio, OCIFM_Pre_Allergene_Arachide,
        OCIFM_Pre_Allergene_Oeuf, OCIFM_Pre_Allergene_Lait, OCIFM_Pre_Allergene_Soja, OCIFM_Pre_Allergene_Poisson,
        OCIFM_Pre_Allergene_Gluten, OCIFM_Pre_Allergene_FruitsCoques, OCIFM_Pre_Allergene_Crustaces,
        OCIFM_Pre_Allergene_Acariens, OCIFM_Pre_Allergene_Graminees, OCIFM_Pre_Allergene_Pollens,
        OCIFM_Pre_Allergene_Aspirine, OCIFM_Pre_Allergene_Chlore, OCIFM_Pre_Allergene_Peniciline,
        OCIFM_Pre_Allergene_Cortisone, OCIFM_Pre_Restriction_Casher, OCIFM_Pre_Restriction_Halal,
        OCIFM_Pre_Restriction_Vegetarien)

}  // namespace ql
