// How the subjects of a parent-teacher meeting are chosen.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreChoixMatiereRencontre : Byte {
  GCMR_LaPlusEnseignee,
  GCMR_Toutes,
  GCMR_PreferentielleProf,
  GCMR_NMatieresNRencontres
};
QL_ENUM(TypeGenreChoixMatiereRencontre, GCMR_LaPlusEnseignee, GCMR_Toutes, GCMR_PreferentielleProf,
        GCMR_NMatieresNRencontres)

}  // namespace ql
