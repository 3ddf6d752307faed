#include "tables/tables/TableKel_DatesStage.h"

#include "tables/tables/TableKel_Stage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiDatesStage_Base::TXiDatesStage_Base(TXiStage* AStages) : FStages(AStages) {
  IndexStageDebut = DeclarerIndex(false, {u"NumeroStage", u"DateDebut"});
}

void TXiDatesStage_Base::DeclarerReferences() {
  TXiClientServeur<TypeDatesStage>::DeclarerReferences();
  DeclarerReference(u"NumeroStage", FStages, false);
}

std::vector<Cardinal> TXiDatesStage::ListeParStage(Cardinal AStage) {
  return ListePar(IndexStageDebut, &TypeDatesStage::NumeroStage, AStage);
}

}  // namespace ql
