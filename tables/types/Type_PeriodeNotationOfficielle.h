// The predefined grading periods.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypePeriodeNotationOfficielle : Byte {
  PremierTrimestre,
  SecondTrimestre,
  TroisiemeTrimestre,
  PremierSemestre,
  SecondSemestre,
  PeriodeContinue
};
QL_ENUM(TypePeriodeNotationOfficielle, PremierTrimestre, SecondTrimestre, TroisiemeTrimestre, PremierSemestre,
        SecondSemestre, PeriodeContinue)

}  // namespace ql
