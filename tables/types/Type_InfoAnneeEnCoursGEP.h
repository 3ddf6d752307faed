// The current school year of a national-import pupil.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/TypeInfo.h"

namespace ql {

struct TypeInfoAnneeEnCoursGEP {
  Cardinal NumeroMEFGEP = 0;
  ByteBool Redoublant;
  Cardinal NumeroRegimeEleve = 0;
  Cardinal NumeroRegimeSortie = 0;  // never 0 in a stored record
  Cardinal NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite;
  TDateTime DateFinScolarite;
};
QL_RECORD(TypeInfoAnneeEnCoursGEP, NumeroMEFGEP, Redoublant, NumeroRegimeEleve, NumeroRegimeSortie, NumeroStatutEleve,
          DateDebutScolarite, DateFinScolarite)

}  // namespace ql
