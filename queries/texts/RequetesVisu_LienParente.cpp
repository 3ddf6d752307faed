#include "queries/texts/RequetesVisu_LienParente.h"

#include "tables/tables/TableKel_LienParente.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuLienParente::StrLienParente(Cardinal ALienParente) const { return OutilsTables::Champ(*FTable, ALienParente, &TypeLienParente::LibelleLong); }

}  // namespace ql
