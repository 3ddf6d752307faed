// The step of the orientation procedure a pupil's orientation record belongs to.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeGenreOrientation : Byte {
  CO_Aucune,
  CO_DemandeFamilleT2,
  CO_DemandeFamilleT3,
  CO_AvisConseil,
  CO_DecisionConseil,
  CO_DecisionDefinitive,
  CO_OrientationEffective
};
QL_ENUM(TypeGenreOrientation, CO_Aucune, CO_DemandeFamilleT2, CO_DemandeFamilleT3, CO_AvisConseil, CO_DecisionConseil,
        CO_DecisionDefinitive, CO_OrientationEffective)

}  // namespace ql
