#include "tables/tables/TableKel_StatutEleve.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiStatutEleve_Base::TXiStatutEleve_Base() {
  IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

Cardinal TXiStatutEleve::ChercherParLibelleLong(const String& ALibelleLong) {
  return ChercherPar(IndexLibelleLong, &TypeStatutEleve::LibelleLong, ALibelleLong);
}

}  // namespace ql
