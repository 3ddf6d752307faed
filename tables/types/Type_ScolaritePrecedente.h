// The schooling of a pupil in the previous year.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/String.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeScolaritePrecedente {
  Cardinal NumeroMEF = 0;
  Cardinal NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
  Cardinal NumeroEtablissement = 0;
  String NomClasse;
};
QL_RECORD(TypeScolaritePrecedente, NumeroMEF, NumeroStatutEleve, DateDebutScolarite, DateFinScolarite,
          NumeroEtablissement, NomClasse)

}  // namespace ql
