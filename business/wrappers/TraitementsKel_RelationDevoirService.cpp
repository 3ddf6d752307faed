#include "business/wrappers/TraitementsKel_RelationDevoirService.h"

#include "business/toolkit/Enveloppes.h"
#include "database/base/BaseXiVer.h"
#include "database/services/ServiceKel_RelationDevoirService.h"
#include "tables/tables/TableKel_RelationDevoirService.h"

namespace ql::TraitementsKel_RelationDevoirService {

namespace {
using S = IServiceRelationDevoirService;
TXiRelationDevoirService* TableDesRelationsDevoirService() {
  TBaseXiVer* b = GetBaseCourante();
  return b ? b->XiRelationDevoirService : nullptr;
}
}  // namespace

bool AffecterDevoirAuServiceSansErreur(Cardinal D, Cardinal Srv, Cardinal P1, Cardinal P2) {
  return Enveloppe::P<&S::AffecterDevoirAuService>(TableDesRelationsDevoirService(), D, Srv, P1, P2);
}
bool ModifierServiceDeLaRelation(Cardinal N, Cardinal Srv) { return Enveloppe::A<&S::ModifierService>(N, Srv); }
bool ModifierServiceDeLaRelationCourante(Cardinal Srv) {
  return Enveloppe::C<&S::ModifierService>(TableDesRelationsDevoirService(), Srv);
}
bool DetruireRelation(Cardinal N) { return Enveloppe::A<&S::Detruire>(N); }
bool DetruireRelationCourante() { return Enveloppe::C<&S::Detruire>(TableDesRelationsDevoirService()); }

}  // namespace ql::TraitementsKel_RelationDevoirService
