#include "queries/texts/RequetesVisu_Departement.h"

#include "tables/tables/TableKel_Departement.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuDepartement::StrDepartement(Cardinal ANumero) const {
  return (OutilsTables::Champ(*FTable, ANumero, &TypeDepartement::Libelle));
}

}  // namespace ql
