#include "tables/tables/TableKel_Sequence.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {

TXiSequence_Base::TXiSequence_Base() { IndexCode = DeclarerIndex(true, {u"CodeSequence"}); }

Cardinal TXiSequence_Base::ChercherParCode(const String& ACode) {
  return OutilsTables::ChercherPar(IndexCode, &TypeSequence::CodeSequence, ACode);
}

}  // namespace ql
