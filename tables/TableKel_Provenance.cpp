#include "tables/TableKel_Provenance.h"

#include "tables/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiProvenance_Base::TXiProvenance_Base() {
  IndexLibelleLong = DeclarerIndex(true, {u"LibelleLong"});
  IndexCodeSconet = DeclarerIndex(false, {u"CodeSconet"});
}

Cardinal TXiProvenance::ChercherParLibelleLong(const String& ALibelleLong) {
  return ChercherPar(IndexLibelleLong, &TypeProvenance::LibelleLong, ALibelleLong);
}

}  // namespace ql
