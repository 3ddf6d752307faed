#include "tables/tables/TableKel_DatesSession.h"

#include "tables/tables/TableKel_SessionDeStage.h"
#include "tables/toolkit/OutilsTables.h"

namespace ql {
using namespace OutilsTables;

TXiDatesSession_Base::TXiDatesSession_Base(TXiSessionDeStage* ASessions) : FSessions(ASessions) {
  IndexSessionDebut = DeclarerIndex(false, {u"NumeroSession", u"DateDebut"});
}

void TXiDatesSession_Base::DeclarerReferences() {
  TXiClientServeur<TypeDatesSession>::DeclarerReferences();
  DeclarerReference(u"NumeroSession", FSessions, false);
}

std::vector<Cardinal> TXiDatesSession::ListeParSession(Cardinal ASession) {
  return ListePar(IndexSessionDebut, &TypeDatesSession::NumeroSession, ASession);
}

}  // namespace ql
