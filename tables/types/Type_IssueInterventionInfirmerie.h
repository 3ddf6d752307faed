// How a visit to the infirmary ended.
#pragma once

#include "platform/rtl/TypeInfo.h"

namespace ql {

enum class TypeIssueInterventionInfirmerie : Byte {
  III_Aucun,
  III_Hospitalisation,
  III_RetourClasse,
  III_RetourDomicile
};
QL_ENUM(TypeIssueInterventionInfirmerie, III_Aucun, III_Hospitalisation, III_RetourClasse, III_RetourDomicile)

}  // namespace ql
