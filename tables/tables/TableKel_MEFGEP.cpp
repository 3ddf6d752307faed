#include "tables/tables/TableKel_MEFGEP.h"

#include "tables/tables/TableKel_MEFStat4GEP.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiMEFGEP_Base::TXiMEFGEP_Base(TXiMEFStat4GEP* AMEFStat4) : FMEFStat4(AMEFStat4) {
  IndexCodes = DeclarerIndex(true, {u"Code", u"Code2"});
  IndexMEFStat4 = DeclarerIndex(false, {u"NumeroMEFStat4"});
}

void TXiMEFGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeMEFGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroMEFStat4", FMEFStat4, true);
}

std::vector<Cardinal> TXiMEFGEP::ListeParMEFStat4(Cardinal AMEFStat4) {
  return ListePar(IndexMEFStat4, &TypeMEFGEP::NumeroMEFStat4, AMEFStat4);
}

}  // namespace ql
