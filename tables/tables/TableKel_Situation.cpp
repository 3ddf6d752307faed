#include "tables/tables/TableKel_Situation.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiSituation_Base::TXiSituation_Base() {
  IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

Cardinal TXiSituation::ChercherParLibelleLong(const String& ALibelleLong) {
  return ChercherPar(IndexLibelleLong, &TypeSituation::LibelleLong, ALibelleLong);
}

}  // namespace ql
