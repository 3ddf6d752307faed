#include "business/objects/VerRelationDevoirService.h"

#include <set>
#include <vector>

#include "database/base/BaseXiVer.h"
#include "foundation/core/EnsembleCardinal.h"
#include "queries/data/Requetes_ServiceNotation.h"
#include "tables/tables/TableKel_Devoir.h"
#include "tables/tables/TableKel_PeriodeNotation.h"
#include "tables/tables/TableKel_RelationDevoirService.h"
#include "tables/tables/TableKel_Service.h"

namespace ql::VerRelationDevoirService {

namespace {
TBaseXiVer* BaseRelations() { return GetBaseCourante(); }
bool LireRelation(Cardinal ANumero, TypeRelationDevoirService& ARelation) {
  TBaseXiVer* b = BaseRelations();
  return b && ANumero != 0 && b->XiRelationDevoirService->Lire(ANumero, ARelation);
}
bool LireRelationCourante(TypeRelationDevoirService& ARelation) {
  TBaseXiVer* b = BaseRelations();
  return b && LireRelation(Parcours::NumeroCourant(b->XiRelationDevoirService), ARelation);
}
std::vector<Cardinal> RelationsDuDevoir(Cardinal ADevoir) {
  TBaseXiVer* b = BaseRelations();
  return b && ADevoir != 0 ? b->XiRelationDevoirService->ListeParDevoir(ADevoir) : std::vector<Cardinal>();
}
bool Notee(Cardinal APeriode, Cardinal AService) {
  return BaseRelations()->RequetesServiceNotation->PeriodeActivePourLeService(APeriode, AService);
}
bool RelationSurLaPeriode(Cardinal APeriode, Cardinal AService) {
  TXiRelationDevoirService* t = BaseRelations()->XiRelationDevoirService;
  for (const Cardinal r : t->ListeParService(AService)) {
    TypeRelationDevoirService relation;
    if (t->Lire(r, relation) &&
        (relation.NumeroPeriodeNotationPrincipale == APeriode || relation.NumeroPeriodeNotationSecondaire == APeriode))
      return true;
  }
  return false;
}
// A link that goes round is followed once.
bool DevoirsSurLaPeriode(Cardinal APeriode, Cardinal AService, std::set<Cardinal>& AVus) {
  TXiService* t = BaseRelations()->XiService;
  TypeService s;
  if (AService == 0 || !t->Lire(AService, s) || !AVus.insert(AService).second) return false;
  if (s.NumeroClasse == 0) {
    for (const Cardinal partie : t->ListeServicesFils(AService))
      if (partie != AService && DevoirsSurLaPeriode(APeriode, partie, AVus)) return true;
    return false;
  }
  if (RelationSurLaPeriode(APeriode, AService)) return true;
  for (const Cardinal sous : t->ListeServicesSousMatiere(AService))
    if (DevoirsSurLaPeriode(APeriode, sous, AVus)) return true;
  for (const Cardinal rattache : t->ListeParServiceRattachementGenreService(AService))
    if (DevoirsSurLaPeriode(APeriode, rattache, AVus)) return true;
  return false;
}
TypeEnsembleCardinal& Ensemble(void* AData) { return *static_cast<TypeEnsembleCardinal*>(AData); }
}  // namespace

bool RelationDevoirServiceExiste(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  TBaseXiVer* b = BaseRelations();
  const Cardinal n = b && ANumeroDevoir != 0 && ANumeroService != 0
                         ? b->XiRelationDevoirService->ChercherParDevoirService(ANumeroDevoir, ANumeroService)
                         : 0;
  return n != 0 && Parcours::Acceder(b->XiRelationDevoirService, n);
}

Cardinal PeriodePrincipaleDuDevoirPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  TBaseXiVer* b = BaseRelations();
  TypeRelationDevoirService r;
  if (!b || ANumeroDevoir == 0 || ANumeroService == 0 ||
      !LireRelation(b->XiRelationDevoirService->ChercherParDevoirService(ANumeroDevoir, ANumeroService), r))
    return 0;
  return r.NumeroPeriodeNotationPrincipale;
}

bool AccederAuServiceDuDevoirCourant() {
  TBaseXiVer* b = BaseRelations();
  if (!b) return false;
  for (const Cardinal n : RelationsDuDevoir(Parcours::NumeroCourant(b->XiDevoir))) {
    TypeRelationDevoirService r;
    if (LireRelation(n, r) && b->XiService->ArticleExiste(r.NumeroService))
      return Parcours::Acceder(b->XiService, r.NumeroService);
  }
  return false;
}

bool AccederALaRelationDuDevoirPourLaClasse(Cardinal ANumeroClasse) {
  TBaseXiVer* b = BaseRelations();
  if (!b || ANumeroClasse == 0) return false;
  for (const Cardinal n : RelationsDuDevoir(Parcours::NumeroCourant(b->XiDevoir))) {
    TypeRelationDevoirService r;
    if (LireRelation(n, r) && b->XiService->ArticleExiste(r.NumeroService) &&
        b->XiService->NumeroClasse(r.NumeroService) == ANumeroClasse)
      return Parcours::Acceder(b->XiRelationDevoirService, n);
  }
  return false;
}

bool PeriodesDuDevoirCourantNoteesPourLeServiceCourant() {
  TBaseXiVer* b = BaseRelations();
  if (!b) return false;
  const Cardinal service = Parcours::NumeroCourant(b->XiService);
  std::set<Cardinal> periodes;
  for (const Cardinal n : RelationsDuDevoir(Parcours::NumeroCourant(b->XiDevoir))) {
    TypeRelationDevoirService r;
    if (!LireRelation(n, r)) continue;
    if (r.NumeroPeriodeNotationPrincipale != 0) periodes.insert(r.NumeroPeriodeNotationPrincipale);
    if (r.NumeroPeriodeNotationSecondaire != 0) periodes.insert(r.NumeroPeriodeNotationSecondaire);
  }
  if (periodes.empty() || service == 0) return false;
  for (const Cardinal p : periodes)
    if (!Notee(p, service)) return false;
  return true;
}

bool PeriodesDuDevoirNoteesPourLeService(Cardinal ANumeroDevoir, Cardinal ANumeroService) {
  if (!BaseRelations() || ANumeroService == 0) return false;
  for (const Cardinal n : RelationsDuDevoir(ANumeroDevoir)) {
    TypeRelationDevoirService r;
    if (LireRelation(n, r) &&
        (!Notee(r.NumeroPeriodeNotationPrincipale, ANumeroService) ||
         !Notee(r.NumeroPeriodeNotationSecondaire, ANumeroService)))
      return false;
  }
  return true;
}

bool ServiceADesDevoirsSurLaPeriode(Cardinal ANumeroPeriode, Cardinal ANumeroService) {
  if (!BaseRelations() || ANumeroPeriode == 0) return false;
  std::set<Cardinal> vus;
  return DevoirsSurLaPeriode(ANumeroPeriode, ANumeroService, vus);
}

bool ServiceCourantADesDevoirsSurLaPeriodeCourante() {
  TBaseXiVer* b = BaseRelations();
  return b && ServiceADesDevoirsSurLaPeriode(Parcours::NumeroCourant(b->XiPeriodeNotation),
                                             Parcours::NumeroCourant(b->XiService));
}

bool ServiceADesDevoirsSurUnePeriodeCloturee(Cardinal ANumeroService) {
  TBaseXiVer* b = BaseRelations();
  if (!b || ANumeroService == 0) return false;
  for (const Cardinal p : b->XiPeriodeNotation->ListeNumerosArticles())
    if (ServiceADesDevoirsSurLaPeriode(p, ANumeroService) &&
        b->RequetesServiceNotation->NotesClotureesPourLeService(p, ANumeroService))
      return true;
  return false;
}

bool ServiceCourantADesDevoirsSurPeriodeCloturee() {
  TBaseXiVer* b = BaseRelations();
  const Cardinal service = b ? Parcours::NumeroCourant(b->XiService) : 0;
  return service != 0 && b->RequetesServiceNotation->ServiceADesDevoirsEnPeriodeCloturee(service);
}

bool PourChaqueRelation(TRappelParcours ARappel, void* AData) {
  TBaseXiVer* b = BaseRelations();
  return b && Parcours::ParcourirNumeros(b->XiRelationDevoirService->ListeNumerosArticles(),
                                         b->XiRelationDevoirService, ARappel, AData);
}

bool AjouterPeriodesDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (!LireRelationCourante(r)) return false;
  Ensemble(AData).Ajouter(r.NumeroPeriodeNotationPrincipale);
  if (r.NumeroPeriodeNotationSecondaire != 0) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationSecondaire);
  return false;
}
bool AjouterPeriodePrincipaleDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (LireRelationCourante(r)) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationPrincipale);
  return false;
}
bool AjouterPeriodeSecondaireDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (LireRelationCourante(r) && r.NumeroPeriodeNotationSecondaire != 0)
    Ensemble(AData).Ajouter(r.NumeroPeriodeNotationSecondaire);
  return false;
}
bool AjouterPeriodesNonNullesDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (!LireRelationCourante(r)) return false;
  if (r.NumeroPeriodeNotationPrincipale != 0) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationPrincipale);
  if (r.NumeroPeriodeNotationSecondaire != 0) Ensemble(AData).Ajouter(r.NumeroPeriodeNotationSecondaire);
  return false;
}
bool AjouterIdentDeLaRelationCourante(void* AData) {
  TypeRelationDevoirService r;
  if (LireRelationCourante(r)) Ensemble(AData).Ajouter(r.Ident);
  return false;
}
bool RelationCouranteSurPeriodeCloturee(void*) {
  TBaseXiVer* b = BaseRelations();
  const Cardinal n = b ? Parcours::NumeroCourant(b->XiRelationDevoirService) : 0;
  return n != 0 && b->RequetesServiceNotation->DevoirServiceEnPeriodeCloturee(n);
}

}  // namespace ql::VerRelationDevoirService
