// Why the automatic distribution found no teacher for a forecast line.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeCauseEchecRepart : Byte {
  ceInconnu,
  cePasDeProfPourMatiere,
  cePasDeProfPourNiveau,
  cePasDeProfPourDiscipline,
  ceProfAutoIncompatible,
  ceProfsIncompatibles,
  ceMemeProfPourCoursComplexe,
  ceIncompatibiliteIndispProfs,
  ceHSMaxProfAtteint,
  ceMaxClasseAtteintPourNiveau
};
QL_ENUM(TypeCauseEchecRepart, ceInconnu, cePasDeProfPourMatiere, cePasDeProfPourNiveau, cePasDeProfPourDiscipline,
        ceProfAutoIncompatible, ceProfsIncompatibles, ceMemeProfPourCoursComplexe, ceIncompatibiliteIndispProfs,
        ceHSMaxProfAtteint, ceMaxClasseAtteintPourNiveau)

}  // namespace ql
