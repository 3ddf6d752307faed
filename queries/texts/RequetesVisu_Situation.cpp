#include "queries/texts/RequetesVisu_Situation.h"

#include "tables/tables/TableKel_Situation.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuSituation::StrSituation(Cardinal ASituation) const { return OutilsTables::Champ(*FTable, ASituation, &TypeSituation::LibelleLong); }

}  // namespace ql
