#include "tables/tables/TableKel_MotifDeSortie.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiMotifDeSortie_Base::TXiMotifDeSortie_Base() {
  IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

Cardinal TXiMotifDeSortie::ChercherParLibelleLong(const String& ALibelleLong) {
  return ChercherPar(IndexLibelleLong, &TypeMotifDeSortie::LibelleLong, ALibelleLong);
}

}  // namespace ql
