#include "tables/tables/TableKel_Profession.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiProfession_Base::TXiProfession_Base() {
  IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

Cardinal TXiProfession::ChercherParLibelleLong(const String& ALibelleLong) {
  return ChercherPar(IndexLibelleLong, &TypeProfession::LibelleLong, ALibelleLong);
}

}  // namespace ql
