#include "queries/texts/RequetesVisu_Pays.h"

#include "tables/tables/TableKel_Pays.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuPays::StrPays(Cardinal ANumero) const {
  return (OutilsTables::Champ(*FTable, ANumero, &TypePays::Nom));
}

}  // namespace ql
