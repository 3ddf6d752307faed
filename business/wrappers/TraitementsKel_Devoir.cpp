#include "business/wrappers/TraitementsKel_Devoir.h"

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_Devoir.h"
#include "tables/tables/TableKel_Devoir.h"

namespace ql::TraitementsKel_Devoir {

namespace {
using S = IServiceDevoir;
TXiDevoir* TableDesDevoirs() {
  TBaseXiVer* b = GetBaseCourante();
  return b ? b->XiDevoir : nullptr;
}
}  // namespace

bool ModifierServiceDevoir(Cardinal N, Cardinal Srv) { return Enveloppe::A<&S::ModifierService>(N, Srv); }
bool ModifierModificationClientDevoirCourant(bool V) {
  return Enveloppe::C<&S::ModifierModificationClient>(TableDesDevoirs(), V);
}
bool SupprimerDevoirCourant() { return Enveloppe::C<&S::Supprimer>(TableDesDevoirs()); }

}  // namespace ql::TraitementsKel_Devoir
