// The previous school year of a national-import pupil.
#pragma once

#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeInfoAnneePrecedenteGEP {
  Cardinal NumeroMEFGEP = 0;
  String NomClasse;
  Cardinal NumeroEtablissement = 0;
};
QL_RECORD(TypeInfoAnneePrecedenteGEP, NumeroMEFGEP, NomClasse, NumeroEtablissement)

}  // namespace ql
