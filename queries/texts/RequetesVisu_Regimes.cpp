#include "queries/texts/RequetesVisu_Regimes.h"

#include "tables/tables/TableKel_RegimeEleve.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {

String TRequetesVisuRegimes::StrRegime(Cardinal ARegime, bool ALong) const {
  const TypeRegimeEleve* regime = OutilsTables::ContenuSiExiste(*FRegimes, ARegime);
  if (!regime) return {};
  return ALong ? regime->LibelleLong : regime->LibelleCourt;
}

}  // namespace ql
