#include "tables/tables/TableKel_MEFStat4GEP.h"

#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiMEFStat4GEP_Base::TXiMEFStat4GEP_Base() { IndexCode = DeclarerIndex(true, {u"Code"}); }

bool TXiMEFStat4GEP::LireParCode(const String& ACode, Cardinal& ANumero) {
  ANumero = ChercherPar(IndexCode, &TypeMEFStat4GEP::Code, ACode);
  return ANumero != 0;
}

}  // namespace ql
