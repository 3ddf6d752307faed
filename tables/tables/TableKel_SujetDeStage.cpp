#include "tables/tables/TableKel_SujetDeStage.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiSujetDeStage_Base::TXiSujetDeStage_Base() { IndexLibelle = DeclarerIndex(true, {u"Libelle"}); }

Cardinal TXiSujetDeStage::ChercherParLibelle(const String& ALibelle, bool ASansCasseNiAccents) {
  if (ASansCasseNiAccents) return ChercherParTexteTolerant(IndexLibelle, &TypeSujetDeStage::Libelle, ALibelle);
  return ChercherPar(IndexLibelle, &TypeSujetDeStage::Libelle, ALibelle);
}

}  // namespace ql
