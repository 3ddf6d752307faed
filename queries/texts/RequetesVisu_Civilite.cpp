#include "queries/texts/RequetesVisu_Civilite.h"

#include "tables/tables/TableKel_Civilite.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuCivilite::StrCivilite(Cardinal ANumero) const {
  return Trim(OutilsTables::Champ(*FTable, ANumero, &TypeCivilite::Nom));
}

}  // namespace ql
